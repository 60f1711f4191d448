#pragma once

#include <utility>

/// Runs an action when the scope ends, however it ends (return or exception): for the work that
/// must be done on every way out, such as telling waiters that a job has ended.
template <class Action> class ScopeExit
{
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ~ScopeExit() { m_action(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action m_action;
};
