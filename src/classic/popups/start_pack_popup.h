#pragma once

#include <vector>

#include "classic/front_end_configs.h"
#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora {
class Image;
class Label;
}  // namespace pelmora

namespace pelmora::classic {

class ItemPack;
class KQUIButton;
class KQUIView;

// Sells the starter pack: no more adverts, and a bundle of coins and boosters.
class StartPackPopup : public Component {
 public:
  struct Links {
    std::vector<Ref<ItemPack>> listItemPack;
    Link<KQUIButton> btnClose;
    Link<KQUIButton> btnBuy;
    Link<KQUIView> popup;
    Link<Label> txtPrice;
    Link<Node> lockGroup;
  };

  // This run's, once one is made.
  static Ref<StartPackPopup> Instance() { return ThisRun().instance; }

  StartPackPopup(ConfigPackData pack, Links ui) : configPackData(std::move(pack)), ui(std::move(ui)) {}

  void InitIAP();
  void ShowStartPack();
  void InitPacks();
  void TouchClose();
  void TouchBuy();
  void BuyStartPackSuccess();

 private:
  struct Run {
    Ref<StartPackPopup> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override;

  ConfigPackData configPackData;
  Links ui;
};

// Sells what the piggy bank has saved, once it holds enough.
class PiggyBankPopup : public Component {
 public:
  struct Links {
    Link<KQUIButton> btnClose;
    Link<KQUIButton> btnBuy;
    Link<KQUIView> popup;
    Link<Node> lockGroup;
    Link<Label> txtMinBankCoin;
    Link<Label> txtMaxBankCoin;
    Link<Label> txtCurrBankCoin;
    Link<Label> txtPrice;
    Link<Image> imgBankCoinProgress;
  };

  // This run's, once one is made.
  static Ref<PiggyBankPopup> Instance() { return ThisRun().instance; }

  explicit PiggyBankPopup(const Links& ui) : ui(ui) {}

  void OpenPiggyBank();
  void InitViews();
  void TouchClose();
  void TouchBuy();
  void BuyPiggyBankCoin_Success();

 private:
  struct Run {
    Ref<PiggyBankPopup> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override;

  Links ui;
};

// The bank's fill, as its bar shows it.
float PiggyBankFill(int coins);

// Shows what the piggy bank holds.
class PiggyBank_CoinGroup : public Component {
 public:
  explicit PiggyBank_CoinGroup(Link<Label> txtCoin) : txtCoin(txtCoin) {}

  void ShowCoin();

 private:
  void OnFirstFrame() override;

  Link<Label> txtCoin;
};

}  // namespace pelmora::classic
