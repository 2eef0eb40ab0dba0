#pragma once

#include "server/http/HttpExchange.h"

namespace spotkick::server {

class Backend;

/// Answers with "langbundle" or "aibundle", packed from the game's assets.
void serveBundle(HttpExchange& exchange, const std::string& name);

/// Answers with a PNG picture from news/ of the data folder, or else with one of the game's own.
void serveNewsImage(HttpExchange& exchange, const Backend& backend, const std::string& name);

} // namespace spotkick::server
