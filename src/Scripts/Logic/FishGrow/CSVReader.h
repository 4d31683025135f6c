#pragma once

#include "Scripts/Factory/FactoryFishLevelData.h"

namespace Game {

/// Appends the rows of a level table: a header line, then "level,name,expGet,expToNextLevel,SpeedBoost" on each line.
/// A bad row throws, naming `fileName` and the line; the rows before it stay.
void ParseLevelTable(std::string_view text, std::string_view fileName, std::vector<LevelData>& rows);

/// Fills the fish level list from its table when it starts, unless an earlier visit to the scene has done so.
class CSVReader final : public Component {
public:
    void ReadCSV();

    /// Starts before whatever needs the rows.
    [[nodiscard]] int ExecutionOrder() const override { return -100; }

    /// Under the assets folder.
    std::string csvFile;
    Ref<FactoryFishLevelData> levelDatas;

private:
    void OnStart() override;
};

}  // namespace Game
