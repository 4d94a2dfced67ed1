// soundgen: makes every sound of the data pack. Effects are synthesised from the recipe table
// (Effects.cpp); tunes are composed from the tune table (Composer.cpp), written as MIDI files where the
// game plays MIDI tunes, and played through a General MIDI soundfont. Everything is encoded as Ogg
// Vorbis under the output folder:
//   effects/<stem>.ogg, tunes/<stem>.ogg, mid/<stem>.ogg beside mid/<name>.txt.mid, .soundgen-stamp
// The sound table (res/config/SoundTable.txt) names, for each sound the game plays, the file that
// answers it; every "sound/..." file it names must be one this tool makes, or the tool fails.
// The output depends only on the tables and the soundfont.
//
//   soundgen --out DIR --table FILE [--soundfont SF2]

#include "Composer.h"
#include "Effects.h"
#include "MidiFile.h"
#include "Render.h"
#include "Synth.h"
#include "Vorbis.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

constexpr float kEffectQuality = 0.3f;
constexpr float kTuneQuality = 0.1f;

// Ends the process with status 1. Failed rendering and encoding go through `fail` in main instead,
// so that the other jobs still run.
[[noreturn]] void die(const std::string& text) {
    std::fprintf(stderr, "soundgen: %s\n", text.c_str());
    std::exit(1);
}

void writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    // A folder error needs no check of its own: the file then fails to open and the test of the
    // stream reports it.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        die("cannot write " + path.string());
}

// The "sound/..." files the table names, with the line that names each.
std::vector<std::pair<std::string, int>> tableTargets(const fs::path& table) {
    std::ifstream in(table);
    if (!in)
        die("cannot read " + table.string());
    std::vector<std::pair<std::string, int>> out;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Everything from a # on is dropped, and a line with no words left is skipped but still
        // counted, so the numbers in messages match the file.
        if (size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string name, file, extra;
        if (!(words >> name))
            continue;
        if (!(words >> file) || (words >> extra))
            die(table.string() + ":" + std::to_string(number) + ": a name and a file are needed");
        // The prefix is cut off so that the rest compares directly with the names in `made`:
        // "sound/effects/x.ogg" becomes "effects/x.ogg". Files elsewhere are not checked.
        if (file.rfind("sound/", 0) == 0)
            out.emplace_back(file.substr(6), number);
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    fs::path out, table;
    std::string soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    // Options come in pairs, a flag and its value, hence the step of two.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--out")
            out = argv[i + 1];
        else if (flag == "--table")
            table = argv[i + 1];
        else if (flag == "--soundfont")
            soundfont = argv[i + 1];
        else
            die("unknown option " + flag);
    }
    if (out.empty() || table.empty())
        die("usage: soundgen --out DIR --table FILE [--soundfont SF2]");
    auto started = std::chrono::steady_clock::now();

    // Every job writes its own files; the longest go first.
    struct Job {
        double weight;
        std::function<void()> run;
    };
    std::vector<Job> jobs;
    // Paths relative to the output folder. The main thread fills and reads this set before the
    // workers start, so it needs no lock; `lock` guards `errors`, and the two totals are atomic.
    std::set<std::string> made;
    std::mutex lock;
    std::atomic<size_t> bytes{0};
    std::atomic<double> seconds{0};
    std::vector<std::string> errors;
    auto fail = [&](const std::string& e) {
        std::lock_guard<std::mutex> guard(lock);
        errors.push_back(e);
    };
    // Writes one encoded file and adds it to the totals. Empty data is how encodeVorbis reports a
    // failure.
    auto put = [&](const std::string& relative, const std::vector<uint8_t>& data, double length) {
        if (data.empty())
            return fail("nothing encoded for " + relative);
        writeFile(out / relative, data);
        bytes += data.size();
        double s = seconds.load();
        // On failure the exchange loads the current total into `s`, so the next try adds to the
        // fresh value and no thread's seconds are lost.
        while (!seconds.compare_exchange_weak(s, s + length)) {
        }
    };

    for (const EffectRecipe& recipe : effectRecipes()) {
        std::vector<Layer> layers;
        for (const char* line : recipe.layers) {
            Layer layer;
            std::string error;
            // Parsing happens here, not in the job, so a bad recipe stops the run before any sound
            // is rendered.
            if (!parseLayer(line, layer, error))
                die(std::string("effect ") + recipe.stem + ": " + error + " in \"" + line + "\"");
            layers.push_back(layer);
        }
        std::string file = std::string("effects/") + recipe.stem + ".ogg";
        if (!made.insert(file).second)
            die(std::string("two effects are named ") + recipe.stem);
        // The layers and names are captured by value because they end with this turn of the loop,
        // while the job runs later; the rest lives until main ends. The small fixed weight puts
        // effects behind any tune longer than 0.1 s.
        jobs.push_back({0.1, [&, layers, file, stem = std::string(recipe.stem)] {
                            // The noise seed comes from the stem and the stream's serial number
                            // from the file path.
                            std::vector<float> mono = renderEffect(layers, seedOf(stem));
                            put(file, encodeVorbis(mono, 1, kEffectRate, kEffectQuality, seedOf(file)),
                                double(mono.size()) / kEffectRate);
                        }});
    }
    for (const TuneLine& tune : tuneLines()) {
        Score score = compose(tune);
        std::string folder = tune.midName ? "mid/" : "tunes/";
        std::string file = folder + tune.stem + ".ogg";
        if (!made.insert(file).second)
            die(std::string("two tunes are named ") + tune.stem);
        // The MIDI file is written at once, and its name joins the set so that the sound table may
        // name it as well as the .ogg.
        if (tune.midName) {
            made.insert(folder + tune.midName);
            writeFile(out / folder / tune.midName, writeMidi(score));
        }
        // A loop is rendered twice, so a 30 s loop weighs 60; only its single length goes into the
        // total of seconds.
        jobs.push_back({score.seconds * (score.loop ? 2 : 1), [&, score, file] {
                            std::vector<float> stereo;
                            std::string error;
                            if (!renderScore(score, soundfont, stereo, error))
                                return fail(error);
                            put(file, encodeVorbis(stereo, 2, kTuneRate, kTuneQuality, seedOf(file)),
                                score.seconds);
                        }});
    }
    // Checked before the workers start, so a wrong table costs no rendering time.
    for (const auto& [target, line] : tableTargets(table))
        if (!made.count(target))
            die(table.string() + ":" + std::to_string(line) + ": no recipe or tune makes sound/" + target);

    // Long jobs go first because one started last would keep a single thread busy while the others
    // sit idle.
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const Job& a, const Job& b) { return a.weight > b.weight; });
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the count is unknown, so at least one thread is made,
    // and at most 16.
    unsigned threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            // The atomic increment hands each index to one worker; a worker stops when its index
            // passes the end. The job list must not change while they run.
            for (size_t i; (i = next++) < jobs.size();)
                jobs[i].run();
        });
    // After the joins `errors` can be read without the lock, and nothing still uses the locals the
    // jobs refer to.
    for (std::thread& t : workers)
        t.join();
    for (const std::string& e : errors)
        std::fprintf(stderr, "soundgen: %s\n", e.c_str());
    // Returning here leaves the stamp unwritten, so a run with errors does not renew it.
    if (!errors.empty())
        return 1;

    // The time taken is printed but kept out of the stamp, whose text would otherwise change from
    // run to run.
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char stamp[256];
    std::snprintf(stamp, sizeof stamp, "%zu effects and %zu tunes, %.0f s of sound in %zu kB\n",
                  effectRecipes().size(), tuneLines().size(), seconds.load(), bytes.load() / 1024);
    std::string text = stamp;
    writeFile(out / ".soundgen-stamp", std::vector<uint8_t>(text.begin(), text.end()));
    std::printf("soundgen: %s", text.c_str());
    std::printf("soundgen: made in %.1f s\n", took);
    return 0;
}
