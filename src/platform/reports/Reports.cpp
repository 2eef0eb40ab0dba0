/*
 * Sorts events and reports into one file per service. An `EventSink` writes nothing before
 * `start`, while a `ReportSink` writes from the beginning and adds its metadata.
 */
#include "platform/reports/Reports.h"

namespace spotkick::platform {

void EventSink::start(const ReportFields& settings) {
    // Set before the write, which would otherwise drop the start line itself.
    started = true;
    write("start", "", settings);
}

void EventSink::logEvent(std::string_view name, const ReportFields& parameters) const {
    write("event", name, parameters);
}

void EventSink::setUserProperty(std::string_view key, const std::string& value) const {
    write("property", key, {{"value", value}});
}

// Records the amount to add; no running total is kept here.
void EventSink::addToUserProperty(std::string_view key, int amount) const {
    write("property", key, {{"add", amount}});
}

void EventSink::write(std::string_view kind, std::string_view name, const ReportFields& fields) const {
    if (started)
        out.append(kind, name, fields);
}

void ReportSink::send(std::string_view summary, ReportFields details) const {
    for (const auto& [key, value] : metadata)
        if (!details.contains(key))
            details[key] = value;
    out.append("report", summary, details);
}

Reports::Reports(const std::string& folder)
    : appAnalytics(folder + "/app-analytics.jsonl"),
      productAnalytics(folder + "/product-analytics.jsonl"),
      attribution(folder + "/attribution.jsonl"),
      crashReports(folder + "/crashes.jsonl"),
      userReports(folder + "/user-reports.jsonl") {
    // The other two event sinks stay silent until `start` is called on them.
    appAnalytics.start();
}

} // namespace spotkick::platform
