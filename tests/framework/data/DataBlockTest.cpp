/*
 * Checks how records are turned into bytes, when they reach the disk and what happens if the file
 * is damaged, the folder unusable or the process killed. Records list their fields through
 * Members(), and the serializer writes them in that order. A restart saves the record and loads it
 * again, so most cases change a value or the file around one and look at what comes back.
 */
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Prefs.h"
#include "framework/data/DataBlock.h"
#include "framework/data/DataValue.h"
#include "support/Fuzz.h"
#include "support/Process.h"
#include "support/TestApp.h"

namespace Ostrel {
namespace {

using namespace testing;
using namespace std::string_literals;

struct Progress : DataBlock<Progress> {
    static constexpr std::string_view kFileName = "Test.Progress";
    // The order here is the stored order. Older files hold fewer leading members, so a new one
    // belongs at the end, and moving one changes the meaning of saved files.
    auto Members() { return std::tie(level, speed, muted, coins, note); }

    int level = 1;
    float speed = 0;
    bool muted = false;
    std::optional<DataValue<int>> coins;
    std::string note;
};

struct Empty {
    auto Members() { return std::tie(); }
};

struct Unsaved : DataBlock<Unsaved> {
    static constexpr std::string_view kFileName = "Unsaved";
};

struct DataBlockTest : Test, support::TestApp {
    const std::filesystem::path file = dataFolder.path / "Ostrel.Data/Test.Progress";
    // Starts with the member count, 5. Then come 258 as bytes 2, 1, 0, 0, the float 1.0, the flag,
    // the DataValue with its own count of 2 and two copies of 7, and the text after its length.
    // The s suffix keeps the zero bytes, at which a plain literal would be cut off.
    const std::string stored =
        "\5"
        "\2\1\0\0"
        "\0\0\x80\x3f"
        "\1"
        "\2\7\0\0\0\7\0\0\0"
        "\2\0\0\0hi"s;
};

TEST_F(DataBlockTest, TheStoredLayoutIsAHeaderAndLittleEndianMembers) {
    Progress& progress = *Progress::Instance();
    progress.Members() = std::tuple(258, 1.0f, true, DataValue<int>(7), "hi");
    Restart();
    EXPECT_EQ(Files::Read(file), stored);
    EXPECT_EQ(DataSerializer::Serialize(*Progress::Instance()), stored);

    EXPECT_EQ(DataSerializer::Serialize(Empty()), "\0"s);
    EXPECT_NE(DataFileHandler::Load<Empty>("\0"s), nullptr);
    // An empty optional is this one byte, standing where a present value has its member count.
    EXPECT_EQ(DataSerializer::Serialize(std::optional<DataValue<int>>()), "\xff");
    EXPECT_EQ(DataFileHandler::Load<DataValue<int>>("\2\1\0\0\0\x09\0\0\0"s)->Value(), 9) << "the second copy decides";
    EXPECT_EQ(DataFileHandler::Load<Progress>("\1\3\0\0\0"s)->level, 3) << "an older record has fewer members";
}

TEST_F(DataBlockTest, SavesOnPauseAndLossOfFocusOnly) {
    Progress::Instance()->level = 5;
    // This type lists no members, and touching it must not produce a file.
    Unsaved::Instance();
    app->NotifyPause(false);
    app->NotifyFocus(true);
    EXPECT_FALSE(exists(file));
    app->NotifyPause(true);
    EXPECT_TRUE(exists(file));

    Progress::Delete();
    EXPECT_FALSE(exists(file));
    app->NotifyFocus(false);
    // Delete also reset the record in memory: losing focus writes level 1 and not the earlier 5.
    EXPECT_EQ(DataFileHandler::LoadFromDevice<Progress>(Progress::kFileName)->level, 1);
    EXPECT_FALSE(exists(DataFileHandler::GetDevicePath("Unsaved")));

    create_directory(DataFileHandler::GetDevicePath("kept"));
    DataFileHandler::DeleteAllInDevice();
    EXPECT_FALSE(exists(file));
    // Only files are deleted. A folder among them stays and causes no warning.
    EXPECT_TRUE(exists(DataFileHandler::GetDevicePath("kept")));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(DataBlockTest, ATruncatedOrGarbageFileGivesTheDefaultRecord) {
    // The headers claim too many members, one file has a byte left over, and the last replaces the
    // length of the text with 0x7fffffff, which must be refused without reading or reserving that
    // much.
    std::vector<std::string> bad = {"\xff", "\6" + stored.substr(1), stored + "x",
                                    stored.substr(0, stored.size() - 6) + "\xff\xff\xff\x7f"};
    // Adds every proper prefix of the good file, the empty one included.
    for (size_t size = 0; size < stored.size(); ++size) bad.push_back(stored.substr(0, size));
    std::filesystem::create_directory(file.parent_path());
    for (const std::string& bytes : bad) {
        // The app saves its record on quitting, so it has to be gone before the bad bytes are
        // written.
        Quit();
        Files::WriteAtomically(file, bytes);
        Restart();
        EXPECT_EQ(Progress::Instance()->level, 1) << PrintToString(bytes);
    }
}

struct Slots {
    /// Laid out as `Progress`, which cannot be moved.
    struct Save {
        auto Members() { return std::tie(level, speed, muted, coins, note); }

        int level = 0;
        float speed = 0;
        bool muted = false;
        std::optional<DataValue<int>> coins;
        std::string note;
    };

    auto Members() { return std::tie(saves, scores); }

    std::vector<std::optional<Save>> saves;
    std::vector<DataValue<int>> scores;
};

TEST_F(DataBlockTest, AMutatedFileIsRefusedOrSurvivesBeingSavedAgain) {
    // Two members: a list of three saves, the middle one empty, and a list of one DataValue.
    const std::string slots = "\2\3\0\0\0"s + stored + "\xff" + stored + "\1\0\0\0\2\7\0\0\0\7\0\0\0"s;
    // Fuzzing starts from this input, so it must load and come back byte for byte.
    ASSERT_EQ(DataSerializer::Serialize(*DataFileHandler::Load<Slots>(slots)), slots);
    support::Fuzz({slots}, 20'000, [](const std::string& bytes) {
        const auto record = DataFileHandler::Load<Slots>(bytes);
        if (!record) return false;
        const std::string saved = DataSerializer::Serialize(*record);
        const auto again = DataFileHandler::Load<Slots>(saved);
        // Compares the two saved forms and not the mutated input, which may load with fewer
        // members and then be saved with all of them.
        EXPECT_TRUE(again && DataSerializer::Serialize(*again) == saved);
        return true;
    });
}

TEST_F(DataBlockTest, AnUnwritableFolderWarnsOnceAndTheRunGoesOn) {
    Files::WriteAtomically(dataFolder.path / "a file", "in the way");
    // A plain file stands where a parent folder is needed, so the folder cannot be created
    // whatever the user's rights.
    settings.dataDir = dataFolder.path / "a file/data";
    Restart();
    Prefs::SetInt("level", 3);
    Progress::Instance()->level = 3;
    app->NotifyPause(true);
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    Quit();
    // Both the preferences and the record failed to save, yet there is one warning for the run.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("cannot be saved")));
}

/// Long enough for a kill to fall inside a write, and telling of the version that it belongs to.
std::string Filler(int version) {
    return std::string(200'000, static_cast<char>('a' + version % 26));
}

/// Saves ever newer versions in the data folder of the first argument, and writes the number of each finished one to
/// the descriptor of the second.
int SaveForEver(const std::vector<std::string>& arguments) {
    const int pipe = std::stoi(arguments.at(1));
    engine::SimulatedClock clock;
    const engine::App app({.dataDir = arguments.at(0), .seed = 1}, clock);
    // Continues from the stored version, so each round of the test builds on what the last kill
    // left.
    for (int version = Prefs::GetInt("version") + 1;; ++version) {
        Progress::Instance()->level = version;
        Progress::Instance()->note = Filler(version);
        Progress::Save();
        Prefs::SetString("filler", Filler(version));
        Prefs::SetInt("version", version);
        // Reported only after all the saves, so a number in the pipe means that this version was
        // completed.
        if (write(pipe, &version, sizeof(version)) < 0) return 1;
    }
}

const support::ChildPart kSaver("DataBlockTest saver", SaveForEver);

TEST_F(DataBlockTest, AKilledProcessComesBackWithEveryValueOldOrNew) {
    for (int round = 0; round < 25; ++round) {
        Quit();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = kSaver.Start({dataFolder.path, std::to_string(ends[1])});
        // The parent must give up its copy of the write end, or the draining loop below would
        // never see the end of the pipe.
        close(ends[1]);
        int finished = 0;
        // Blocks until the child has finished one version, so that there is something to come back
        // to.
        EXPECT_GT(read(ends[0], &finished, sizeof(finished)), 0);
        // The delay grows from 0 to 7464 microseconds over the rounds, which moves the kill to
        // different points of the save cycle.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 311));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Empties the pipe, leaving the last reported version in finished.
        while (read(ends[0], &finished, sizeof(finished)) > 0) {
        }
        close(ends[0]);

        Restart();
        const Progress& progress = *Progress::Instance();
        const std::string filler = Prefs::GetString("filler");
        // The child may have stored one more version and been killed before reporting it.
        EXPECT_THAT(Prefs::GetInt("version"), AnyOf(finished, finished + 1));
        EXPECT_THAT(progress.level, AnyOf(finished, finished + 1));
        // Level and note share one file and must be of the same version. EXPECT_TRUE spares a
        // failure from printing 200,000 characters.
        EXPECT_TRUE(progress.note == Filler(progress.level));
        // The filler is set before the version, so it may be one ahead of it.
        EXPECT_TRUE(filler == Filler(finished) || filler == Filler(finished + 1));
    }
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

}  // namespace
}  // namespace Ostrel
