#pragma once

#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora {

class ItemInGameView;
class PageBase;

// Where the home screen has room for the live events' buttons.
struct EventPlaces {
  // For the wide bar of the egg track.
  Node& banner;
  Node& sideColumn;
  // Flies the eggs in.
  ItemInGameView& itemView;
};

// The live events and their ranking stand on the home screen, but live in the row above it.
struct HomeEvents {
  // Puts the events' buttons in their places. What it gives back binds them to their events, as the screen starts.
  Action (*makeButtons)(const EventPlaces& places) = nullptr;
  PageBase& (*makeRankingPage)(Node& page) = nullptr;
  // As the home page starts, each time it is set up, and as the player leaves home.
  void (*onHomeStarted)() = nullptr;
  void (*onHomeSetUp)() = nullptr;
  void (*onLeftHome)() = nullptr;

  // This run's, which the composition root fills from the events row as the run starts.
  static const HomeEvents& Get() { return RunRecords::Of<HomeEvents>(); }
  static void Set(HomeEvents events) { RunRecords::Of<HomeEvents>() = events; }
};

}  // namespace pelmora
