#pragma once

#include "core/Service.h"
#include "platform/reports/ReportFile.h"

namespace spotkick::platform {

/// An analytics or attribution service. Until it is started it drops what it is given.
class EventSink {
public:
    explicit EventSink(std::string file) : out(std::move(file)) {}

    void start(const ReportFields& settings = {});
    void logEvent(std::string_view name, const ReportFields& parameters = {}) const;
    void setUserProperty(std::string_view key, const std::string& value) const;
    void addToUserProperty(std::string_view key, int amount) const;

private:
    void write(std::string_view kind, std::string_view name, const ReportFields& fields) const;

    ReportFile out;
    bool started = false;
};

/// A crash-report or user-report service. Each report carries the metadata set so far.
class ReportSink {
public:
    explicit ReportSink(std::string file) : out(std::move(file)) {}

    void setMetadata(const std::string& key, const std::string& value) { metadata[key] = value; }
    void send(std::string_view summary, ReportFields details = {}) const;

private:
    ReportFile out;
    ReportFields metadata;
};

/// The services that are told what happens. All of them write below `folder`: nothing leaves the machine.
struct Reports : Service<Reports> {
    explicit Reports(const std::string& folder);

    /// The device has no prompt of its own, and grants it at once.
    void requestTrackingAuthorization() const { attribution.setUserProperty("tracking", "authorized"); }

    EventSink appAnalytics;
    EventSink productAnalytics;
    EventSink attribution;
    ReportSink crashReports;
    ReportSink userReports;
};

} // namespace spotkick::platform
