#pragma once
// Several records changed as one step.
//
// Every owner operation saves its whole record at once, and a record file on
// its own is always written atomically. Game steps that touch more than one
// record (a victory: gold and current country in the hero record, statuses
// and best time in the countries record; a purchase that charges the hero and
// marks a bonus or upgrades a weapon) must also reach the disk whole: killed
// half-way, the player would keep the gold without the conquest, or pay
// twice. Open a RecordChange around the owner calls of such a step:
//
//     GameData::RecordChange purchase;
//     HeroDataControl::Instance().BuyBonus(type);
//     DefaultDataControl::Instance().SetBonusPurchased(type);
//     // committed here, or earlier with purchase.Commit()
//
// While one is open, every record the owners save is held and then committed
// together (through a journal the next start finishes if the game stops in
// the middle). Changes nest: an inner one joins the outer one, and only the
// outermost commits. The owners' memory changes at once as always; only the
// disk waits. Main thread only, like the owners.
namespace GameData {

class RecordChange {
public:
    RecordChange();
    // Commits unless Commit already did.
    ~RecordChange();
    RecordChange(const RecordChange&) = delete;
    RecordChange& operator=(const RecordChange&) = delete;

    void Commit();

private:
    bool isOpen_ = false;
};

}  // namespace GameData
