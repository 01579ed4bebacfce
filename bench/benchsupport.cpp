/*
 * Provides what the benchmarks need: a settings store rooted in a temporary folder, and synthetic
 * photographs encoded as JPEG. Each photograph is built from three layers of smooth value noise at
 * different cell sizes, a vertical brightness ramp, sine stripes and per-pixel grain. writePhotos
 * fans writePhoto out over a private pool of four threads and folds the results into an exit code.
 */
#include "benchsupport.h"

#include "core/settings.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QThreadPool>
#include <QtConcurrent>

#include <cmath>
#include <cstdio>
#include <vector>

namespace Bench {

namespace {

// Smooth random values on a coarse lattice, interpolated: hills and valleys like lit surfaces.
class ValueNoise
{
public:
    // The lattice has one point per cell plus two more in each direction, so that at() can read
    // the points right of and below any pixel: for w 6000 and cell 600 there are 12 columns, and
    // pixel x 5999 reads columns 9 and 10.
    ValueNoise(int cell, int w, int h, quint32 seed)
        : m_cell(cell)
        , m_cols(w / cell + 2)
        , m_rows(h / cell + 2)
        , m_values(size_t(m_cols) * m_rows)
    {
        QRandomGenerator random(seed);
        for (float &v : m_values)
            v = float(random.generateDouble());
    }

    // Bilinear interpolation of the four lattice values around the pixel, with smoothstep weights
    // so that neighbouring cells meet without creases: a pixel halfway across a cell weighs both
    // sides by 0.5.
    float at(int x, int y) const
    {
        const float fx = float(x) / m_cell;
        const float fy = float(y) / m_cell;
        const int ix = int(fx);
        const int iy = int(fy);
        const float tx = smooth(fx - ix);
        const float ty = smooth(fy - iy);
        const float top = lerp(value(ix, iy), value(ix + 1, iy), tx);
        const float bottom = lerp(value(ix, iy + 1), value(ix + 1, iy + 1), tx);
        return lerp(top, bottom, ty);
    }

private:
    static float smooth(float t) { return t * t * (3 - 2 * t); }
    static float lerp(float a, float b, float t) { return a + (b - a) * t; }
    float value(int x, int y) const { return m_values[size_t(y) * m_cols + x]; }

    int m_cell;
    int m_cols;
    int m_rows;
    std::vector<float> m_values;
};

} // namespace

ScopedBenchSettings::ScopedBenchSettings()
{
    const QString root = m_dir.path();
    Settings::createInstance({root + "/appdata", root + "/cachelocation", root + "/work"});
}

ScopedBenchSettings::~ScopedBenchSettings()
{
    Settings::destroyInstance();
}

bool writePhoto(const QString &path, quint32 seed)
{
    constexpr int w = 6000;
    constexpr int h = 4000;
    // Four random streams per picture: seed 0 gives the streams 1 to 4.
    const quint32 base = 4 * seed;
    QImage image(w, h, QImage::Format_RGB32);
    const ValueNoise broad(600, w, h, base + 1);
    const ValueNoise middle(90, w, h, base + 2);
    const ValueNoise fine(12, w, h, base + 3);
    QRandomGenerator grain(base + 4);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // sky runs from 1 on the top row down to 1/h on the bottom one, brightening the upper
            // part.
            const float sky = float(h - y) / h;
            const float light = 0.45f * broad.at(x, y) + 0.35f * middle.at(x, y) + 0.2f * fine.at(x, y);
            const float stripes = 0.5f + 0.5f * std::sin(x * 0.013f + 7.0f * middle.at(x, y));
            // Grain is -8 to 8 per pixel, the same on every channel; the sums are clamped to 0 to
            // 255 below.
            const int noise = int(grain.bounded(17)) - 8;
            const int r = int(255 * (0.55f * light + 0.25f * sky + 0.2f * stripes)) + noise;
            const int g = int(255 * (0.65f * light + 0.2f * sky * stripes + 0.1f)) + noise;
            const int b = int(255 * (0.4f * light + 0.5f * sky)) + noise;
            line[x] = qRgb(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255));
        }
    }
    QImageWriter writer(path, "jpg");
    writer.setQuality(90);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

int writePhotos(const QString &dir, int count, quint32 firstSeed,
                const std::function<QString(int)> &nameOf)
{
    QDir().mkpath(dir);
    QList<int> indices;
    for (int i = 0; i < count; ++i)
        indices << i;
    // A pool of its own, so the four-thread limit leaves the global pool alone; blockingMapped
    // returns once every file is done, with the results in index order.
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    const QList<bool> results = QtConcurrent::blockingMapped(&pool, indices, [&](int i) {
        return writePhoto(QDir(dir).filePath(nameOf(i)), firstSeed + quint32(i));
    });
    // Any failed file makes the whole call return 1; the files that succeeded stay written.
    return results.contains(false) ? 1 : 0;
}

} // namespace Bench
