/*
 * Checks three canvas widgets by letting time pass and reading the resulting colours, scales and
 * edges. They are an element that fades in and out, a button whose face bobs, and a panel that
 * keeps below a notch.
 */
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "shell/widgets/anim_button_feature_box.h"
#include "shell/widgets/safe_area_top.h"
#include "shell/widgets/tut_popup_element.h"
#include "support/canvas_test.h"

namespace pelmora {
namespace {

using TutorialWidgets = CanvasTest;

TEST_F(TutorialWidgets, AnElementFadesOnlyTheChosenListAndReportsOnce) {
  using enum TutPopupElement::AnimObj;
  Node& node = canvas.AddChild("element");
  auto& group = node.Add<pelmora::CanvasGroup>();
  // The namespace is needed here because the using enum above also brings in an enumerator called
  // Image. The black tint gives the fade something to change, as it must end in white.
  auto& first = node.AddChild("first").Add<pelmora::Image>(Sprite(), kBlack);
  auto& second = node.AddChild("second").Add<pelmora::Image>();
  auto& element = node.Add<TutPopupElement>(TutPopupElement::Links{.canvasGroup = {group}, .imageBG = {first, second}});
  int reports = 0;
  const Action report{element, [&reports] { ++reports; }};

  element.Init(true);
  element.PlayShow(Text, 0.3f, report);
  // This starts before the text's fade has run, and it replaces it: there is one report for the
  // two calls, and the group stays at alpha 0.
  element.PlayShow(Image, 0.3f, report);
  Pass(0.6);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(first.Tint(), kWhite);
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_FLOAT_EQ(node.Scale().x, 1);

  element.PlayEnd(Image, 0.3f, report);
  Pass(0.6);
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(second.Alpha(), 0);
  EXPECT_NEAR(node.Scale().x, 0, 1e-5);
}

TEST_F(TutorialWidgets, AFeatureButtonBobsOnlyWhileItIsShown) {
  Node& face = canvas.AddChild("face");
  Node& button = canvas.AddChild("button");
  button.Add<AnimButtonFeatureBox>(AnimButtonFeatureBox::Links{face, face, face.Add<Image>()});
  // The face is up after half a second, down after one and up again after one and a half.
  for (const float height : {10, 0, 10}) {
    Pass(0.5);
    EXPECT_NEAR(face.Position().y, height, 1.5);
  }
  button.SetActive(false);
  Pass(0.5);
  // Had the bob gone on for this half second, the face would be near 0 again.
  EXPECT_NEAR(face.Position().y, 10, 1.5);
}

TEST_F(TutorialWidgets, ANotchLowersOnlyTheUpperEdgeOfAPanel) {
  Node& panel = canvas.AddChild("panel").Stretch();
  const Rect before = panel.WorldRect();
  // The safe area starts at the origin and is 0.9 of the screen high, so the tenth that is lost
  // lies at the top.
  panel.Add<SafeAreaTop>(Rect{{}, Screen::Size() * Vec2(1, 0.9f)});
  EXPECT_NEAR(panel.WorldRect().min.y, before.min.y, 1e-3);
  EXPECT_NEAR(panel.WorldRect().Size().y, before.Size().y * 0.9f, 1e-3);
}

}  // namespace
}  // namespace pelmora
