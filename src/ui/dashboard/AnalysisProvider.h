#pragma once

#include "ui/dashboard/AnalysisItem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <string>
#include <variant>

namespace pebblenix {

struct AnalysisResult {
    /// The provider decides the unit: groups, files or applications.
    std::int64_t count = 0;
    /// What could be reclaimed.
    std::int64_t bytes = 0;
    std::optional<std::string> note;

    bool operator==(const AnalysisResult&) const = default;
};

struct AnalysisError {
    /// Shown to the user as it is.
    std::string message;

    bool operator==(const AnalysisError&) const = default;
};

using AnalysisOutcome = std::variant<AnalysisResult, AnalysisError>;

/// Carries out one of the dashboard's analyses.
class AnalysisProvider {
public:
    using Completion = std::function<void(AnalysisOutcome)>;

    virtual ~AnalysisProvider() = default;

    /// Called on the main thread, where `stop` is triggered too. Never throws, and calls `done` there once,
    /// at once or later, also after a stop: no other analysis starts until it has.
    virtual void analyze(std::stop_token stop, Completion done) = 0;
};

using AnalysisProviders = std::map<AnalysisItemID, std::shared_ptr<AnalysisProvider>>;

class ClosureAnalysisProvider final : public AnalysisProvider {
public:
    using Body = std::function<void(std::stop_token, Completion)>;

    explicit ClosureAnalysisProvider(Body body) : body_(std::move(body)) {}

    void analyze(std::stop_token stop, Completion done) override { body_(std::move(stop), std::move(done)); }

private:
    Body body_;
};

} // namespace pebblenix
