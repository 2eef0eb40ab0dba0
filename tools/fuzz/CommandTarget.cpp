// What a rival sends: the first byte is the event code, the rest its payload.

#include "FuzzTarget.h"
#include "online/commands/Command.h"

namespace spotkick::fuzz {

std::vector<Input> seeds() {
    std::vector<Input> inputs;
    boost::mp11::mp_for_each<net::AnyCommand>([&inputs](const auto& command) {
        Input& input = inputs.emplace_back(net::encodeCommand(command));
        input.insert(input.begin(), static_cast<std::uint8_t>(command.code));
    });
    return inputs;
}

void tryInput(std::span<const std::uint8_t> input) {
    const auto command = input.empty() ? std::nullopt : net::decodeCommand(input[0], input.subspan(1));
    if (!command)
        return;
    const platform::Bytes payload = net::encodeCommand(*command);
    const auto again = net::decodeCommand(input[0], payload);
    require(again && net::encodeCommand(*again) == payload);
}

} // namespace spotkick::fuzz
