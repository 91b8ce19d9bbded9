#pragma once
namespace brevane {
struct Program {
    void run() {}
};
} // namespace brevane
