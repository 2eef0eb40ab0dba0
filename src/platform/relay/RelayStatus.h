#pragma once

#include <boost/describe/enum.hpp>

namespace spotkick::platform {

/// What has happened to the connection itself. Each but `Connect` and `SendError` ends it.
BOOST_DEFINE_ENUM_CLASS(RelayStatus, Connect, Disconnect, SecurityExceptionOnConnect, ExceptionOnConnect, Exception,
                        SendError, ExceptionOnReceive, TimeoutDisconnect, DisconnectByServerTimeout,
                        DisconnectByServerUserLimit, DisconnectByServerLogic, ServerStopped)

} // namespace spotkick::platform
