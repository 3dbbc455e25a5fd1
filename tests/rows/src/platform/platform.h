#pragma once

// The platform sees the engine, and nothing of the game.
class Platform {};
