/*
 * Turns a mail into a message file of the data folder, with a random id in its name to keep mails
 * of the same moment apart; a failed write throws.
 */
#include "server/mail/Outbox.h"

#include "core/Files.h"
#include "server/Backend.h"
#include "server/auth/Crypto.h"

#include <stdexcept>

namespace spotkick::server {

void putInOutbox(const Backend& backend, const Mail& mail) {
    const std::string file = backend.dataPath(fmt::format("outbox/{}-{}.eml", backend.now(), randomId()));
    // The empty line ends the headers.
    const std::string text = fmt::format("To: {}\nSubject: {}\nContent-Type: text/plain; charset=UTF-8\n\n{}\n",
                                         mail.to, mail.subject, mail.body);
    if (!replaceFile(file, text, FileAccess::OwnerOnly))
        throw std::runtime_error("cannot write " + file);
}

} // namespace spotkick::server
