/*
 * Assigns 1-based ranges of ascending depth points to soil layers, with 0 marking a layer that
 * holds no point. A layer's first point is the first one at or below its top, provided it is not
 * below its bottom. A layer's last point is one before the first point of the next occupied layer.
 * The first layer whose bottom reaches the deepest point ends at count.
 */
#include "soil/layer_nodes.h"

#include "base/edit_format.h"

namespace drovi {

void LayerBoundaries(const AnalysisModel& m, Table<double, kMaxLayerSlots>& top,
                     Table<double, kMaxLayerSlots>& bottom) {
    for (int j = 1; j <= m.layerCount; ++j) {
        top[j] = j == 1 ? m.groundSurfaceDepth : m.layers[j - 1].bottomDepth;
        bottom[j] = m.layers[j].bottomDepth;
    }
}

void MapDepthsToLayers(const AnalysisModel& m, const double* depth, int count, LayerNodes& ranges,
                       OutputChannel& report) {
    auto d = [depth](int k) { return depth[k - 1]; };
    ranges.i_TopNodeInLayer.fill(0);
    ranges.i_BottomNodeInLayer.fill(0);
    const int layers = m.layerCount;
    if (layers < 1) {
        // With no layers, slot 1 gets every point as its last while its first stays 0.
        ranges.i_BottomNodeInLayer[1] = count;
        return;
    }
    Table<double, kMaxLayerSlots> top, bottom;
    LayerBoundaries(m, top, bottom);
    int last = layers + 1;  // the layer reaching the last point
    for (int j = 1; j <= layers; ++j) {
        int a = 1;
        while (a <= count && d(a) < top[j]) ++a;
        if (a > count || d(a) > bottom[j]) continue;
        ranges.i_TopNodeInLayer[j] = a;
        // Example: depths 0, 5, 10, 15, ground at 0, layer 1 from 0 to 6 and layer 2 from 6 to 20.
        // Layer 2 starts at point 3 and stops the search with last = 2, so it ends at 4 and layer
        // 1 covers points 1 to 2.
        if (bottom[j] >= d(count)) {
            last = j;
            break;
        }
    }
    if (last <= kMaxLayerSlots) ranges.i_BottomNodeInLayer[last] = count;
    for (int j = 1; j < last && j <= layers; ++j) {
        if (ranges.i_TopNodeInLayer[j] == 0) continue;
        int k = j + 1;
        if (j < layers) {
            while (k <= layers && ranges.i_TopNodeInLayer[k] == 0) ++k;
            if (k > layers) k = layers + 1;
        }
        const int next = k <= layers ? ranges.i_TopNodeInLayer[k] : 0;
        // No later layer holds a point, so this layer's last point stays 0 and only the diagnostic
        // lines are written.
        if (next - 1 == -1) {
            // The soil profile ends above the last point.
            report.line("ERROR 2 in computing i_BottomNodeInLayer");
            report.line("Num_Nodes_To_Assign = " + edit::I0(count));
            report.line("ilayer = " + edit::I0(j));
            report.line("klayer = " + edit::I0(k));
            report.line("jlayer = " + edit::I0(last));
            report.line("i_Number_of_Layers = " + edit::I0(layers));
            continue;
        }
        ranges.i_BottomNodeInLayer[j] = next - 1;
    }
}

}  // namespace drovi
