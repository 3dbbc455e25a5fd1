#pragma once

#include <string>
#include <string_view>

namespace pelmora {

// The part of the front end that a launch option asks for: "menu" for an empty option, "prototype" or "grid". Throws
// one line for anything else.
std::string ParseFrontEnd(std::string_view option);
// The scene at which that part starts.
std::string_view FrontEndScene(std::string_view part);
// Forgets, with a line each, the front end's stored counts that no play can have led to (below zero, past any sum, a
// level outside its levels), so that they read as their defaults; and takes a gift's day stored ahead for today's.
void ForgetDamagedFrontEndValues();
// Starts that part in the player's language, on counts that read.
void StartFrontEnd(std::string_view part);
// Opens the front end's "Play" on a level, as the level list does once its advert has closed.
void PlayFrontEndLevel(int level);

}  // namespace pelmora
