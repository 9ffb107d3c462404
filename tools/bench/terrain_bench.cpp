#include <benchmark/benchmark.h>

#include "gameplay/game_manager.h"
#include "measure.h"
#include "support/wall.h"

namespace marlowfen {
namespace {

constexpr float kFrame = 1.0f / GameManager::kTargetFrameRate;
constexpr float kSinkPerFrame = 1.5f * kFrame;
constexpr int kFinishFrames = static_cast<int>(32 / kSinkPerFrame);

/// A ball and eight pet balls, sinking 32 units from the middle of a wall's top edge.
template <class Shape>
class Finish {
public:
    explicit Finish(const WallLayout& layout) : _wall(AddWall(_scene, layout)) {
        AddBall({0, 0.5f}, 1);
        for (const float x : {-1.4f, -0.8f, 0.8f, 1.4f}) {
            for (const float y : {0.5f, 1.3f}) AddBall({x, y}, 0.45f);
        }
        _carrier.SetPosition(Vec3(layout.columns / 2, layout.rows, 0) * layout.blockSize);
        // The blocks start here, as they do long before the ball gets to them.
        _scene.Step(kFrame);
    }

    void Sink() {
        for (int frame = 0; frame < kFinishFrames; ++frame) {
            _carrier.Translate(-kUp * kSinkPerFrame);
            _scene.Step(kFrame);
        }
    }

private:
    void AddBall(Vec2 offset, float diameter) {
        auto& shape = AddShape<Shape>(_wall, offset, diameter);
        shape.segmentCount = kFinishSegmentCount;
        shape.GetTransform().SetParent(&_carrier);
    }

    Scene _scene;
    DestructibleTerrain& _wall;
    Transform& _carrier = _scene.AddObject("Carrier").GetTransform();
};

struct BlockCut {
    PolygonList outlines;
    PolygonList shape;
};

/// Notes down what Clipper is given for each block.
class RecordingClipper : public BallClipper {
public:
    static inline std::vector<BlockCut> cuts;

    bool CheckBlockOverlapping(Vec2 p, float size) const override {
        if (!BallClipper::CheckBlockOverlapping(p, size)) return false;
        const glm::ivec2 cell(p / size);
        cuts.push_back({BlockAt(*terrain, cell.x, cell.y).Polygons(), {GetVertices()}});
        return true;
    }
};

WallLayout LayoutOf(const benchmark::State& state) {
    return FinishWall(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

/// Whole frames of a finish, with meshes and colliders, against the same cuts made by Clipper alone.
void TerrainFinish(benchmark::State& state) {
    RecordingClipper::cuts.clear();
    Finish<RecordingClipper>(LayoutOf(state)).Sink();

    double gameSeconds = 0;
    double clipperSeconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Finish<BallClipper> finish(LayoutOf(state));
        const double seconds = ProcessorSeconds([&] { finish.Sink(); });
        state.SetIterationTime(seconds);
        gameSeconds += seconds;
        clipperSeconds += ProcessorSeconds([] {
            for (const BlockCut& cut : RecordingClipper::cuts) {
                benchmark::DoNotOptimize(Difference(cut.outlines, cut.shape));
            }
        });
    }

    const auto microsecondsPerFrame = [](double seconds) {
        return benchmark::Counter(seconds * 1e6 / kFinishFrames, benchmark::Counter::kAvgIterations);
    };
    state.counters["frame_us"] = microsecondsPerFrame(gameSeconds);
    state.counters["clipper_us"] = microsecondsPerFrame(clipperSeconds);
    state.counters["times_clipper"] = gameSeconds / clipperSeconds;
}
BENCHMARK(TerrainFinish)
    ->ArgNames({"columns", "rows"})
    ->Args({20, 64})
    ->Args({80, 256})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Laying out a wall, its first frame, and tearing it down: its share of a change of course.
void TerrainCreation(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Scene scene;
        AddWall(scene, LayoutOf(state));
        scene.Step(kFrame);
    }
}
BENCHMARK(TerrainCreation)->ArgNames({"columns", "rows"})->Args({20, 80})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marlowfen
