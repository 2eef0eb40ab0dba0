#pragma once

#include <string>

namespace spotkick::server {

class Backend;

/// A plain-text e-mail. The address and the subject hold no line break.
struct Mail {
    std::string to;
    std::string subject;
    std::string body;
};

/// Writes the mail as "outbox/<time>-<id>.eml" of the data folder. Nothing leaves the machine.
void putInOutbox(const Backend& backend, const Mail& mail);

} // namespace spotkick::server
