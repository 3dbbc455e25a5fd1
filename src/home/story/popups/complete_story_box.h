/*
 * Declares a popup whose view builds the widgets and hands them over as links, while the box
 * itself supplies the picture, the sound and the closing.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class Image;

// Celebrates a finished story with its picture.
class CompleteStoryBox : public BaseBox {
 public:
  struct Links {
    Link<Image> iconStoryImg;
    Link<Button> continueBtn;
  };

  CompleteStoryBox(const BoxFrame& frame, const Links& ui) : BaseBox(frame), ui(ui) {}

  static CompleteStoryBox& Setup(bool isPostEventPopupClose = false);
  void Show() override;

 private:
  void Init() override;

  Links ui;
  // Belongs to the box, so the fanfare has a source of its own.
  AudioSource completeStorySource;
};

}  // namespace pelmora
