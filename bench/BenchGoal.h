#pragma once

// How a benchmark reports its figure against its goal: the figure under its own name, the goal
// beside it as "<name>_goal", and "<name>_to_goal", the factor by which the figure meets the goal
// (1 or more: met; below 1: missed, the figure being that share of what the goal asks). Each
// figure has its own factor, so that a benchmark with two goals shows both.

#include <benchmark/benchmark.h>

#include <string>

enum class BenchGoal
{
    AtMost,  ///< the figure is a time or a ratio that must not exceed the goal
    AtLeast, ///< the figure is a rate that must reach the goal
};

inline void ReportGoal(benchmark::State& state, const std::string& name, double figure, double goal,
                       BenchGoal kind)
{
    state.counters[name] = figure;
    state.counters[name + "_goal"] = goal;
    if (figure > 0 && goal > 0)
        state.counters[name + "_to_goal"] =
            kind == BenchGoal::AtMost ? goal / figure : figure / goal;
}
