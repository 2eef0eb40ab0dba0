/*
 * Names HTTP status codes as plain integers, so that they can be compared directly with a numeric
 * status.
 */
#pragma once

namespace spotkick::platform::status {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kTooManyRequests = 429;
constexpr int kServerError = 500;
constexpr int kServiceUnavailable = 503;

} // namespace spotkick::platform::status
