/*
 * Builds a 256 by 256 grid of seeded random values in [0, 1) that repeats every 256 cells. Reads
 * of the grid use wrapped indices, and at blends the four grid values around a point with
 * smoothstep weights. fractal adds several such reads at doubling frequency and halving weight.
 */
#include "NoiseField.h"

#include "SeededRandom.h"

#include <cmath>

namespace portfolio_art {

NoiseField::NoiseField(std::uint64_t seed, double cellSize)
    : m_values(latticeSide * latticeSide), m_cellSize(cellSize)
{
    SeededRandom random(seed);
    for (double &value : m_values)
        value = random.unit();
}

// Negative indices wrap too: column -1 gives (-1 % 256) + 256 = 255.
double NoiseField::lattice(long column, long row) const
{
    const long wrappedColumn = ((column % latticeSide) + latticeSide) % latticeSide;
    const long wrappedRow = ((row % latticeSide) + latticeSide) % latticeSide;
    return m_values[static_cast<std::size_t>(wrappedRow * latticeSide + wrappedColumn)];
}

double NoiseField::at(double x, double y) const
{
    // Example with cellSize 2 and x 5: u is 2.5, column 2 and fx 0.5, and smoothstep leaves sx at
    // 0.5.
    const double u = x / m_cellSize;
    const double v = y / m_cellSize;
    const double column = std::floor(u);
    const double row = std::floor(v);
    const double fx = u - column;
    const double fy = v - row;
    // Smoothstep weights hide the lattice.
    const double sx = fx * fx * (3.0 - 2.0 * fx);
    const double sy = fy * fy * (3.0 - 2.0 * fy);
    const long c = static_cast<long>(column);
    const long r = static_cast<long>(row);
    const double top = lattice(c, r) + (lattice(c + 1, r) - lattice(c, r)) * sx;
    const double bottom = lattice(c, r + 1) + (lattice(c + 1, r + 1) - lattice(c, r + 1)) * sx;
    return top + (bottom - top) * sy;
}

double NoiseField::fractal(double x, double y, int octaves) const
{
    double sum = 0.0;
    double weight = 1.0;
    double totalWeight = 0.0;
    double scale = 1.0;
    // octaves must be at least 1, or totalWeight stays 0 for the division; with 3 octaves the
    // weights 1, 0.5 and 0.25 sum to 1.75.
    for (int octave = 0; octave < octaves; ++octave) {
        // Offset each octave so the lattices do not line up.
        sum += weight * at(x * scale + 37.0 * octave, y * scale + 91.0 * octave);
        totalWeight += weight;
        weight *= 0.5;
        scale *= 2.0;
    }
    return sum / totalWeight;
}

} // namespace portfolio_art
