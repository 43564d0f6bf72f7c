#pragma once

#include <cstdint>
#include <string>

#include "catalogue/itemrec.h"
#include "catalogue/posrec.h"
#include "catalogue/programstate.h"
#include "catalogue/rackmainstate.h"

// Why the add command turns an item away, in the order it tests.
enum class AddRefusal { None, RackFull, NoRack, NoRoom };

// The rack as the rack commands change it: the slots, the item list, the
// counters, the totals and the free units. Every change to what stands at the
// rack positions goes through here, so those structures cannot drift apart;
// the main window only mirrors the result in its boxes and captions.
class RackModel {
public:
    RackModel(ProgramState& shared, RackMainState& vars);

    // The model the item display now shows for a kind: what an add takes.
    std::int16_t shownModel(int kind) const;

    AddRefusal addRefusal(int kind) const;
    // The add command has taken the item: the next caption belongs to the next one.
    void countAccepted();

    // Choosing a rack: its size becomes the rack size, the type a file
    // stores and the free units; nothing in the rack is looked at.
    void chooseRack(std::int16_t sizeU);

    // The first half of a placing: marks the rack changed and, unless a
    // placing is already under way, claims the next position for the item.
    // Returns that position, or -1 when another placing holds it.
    int beginPlacing(int kind, std::int16_t model);
    // The second half: the item is counted, totalled and takes its height.
    void finishPlacing(int position);
    void appendToList(int kind, std::int16_t model);

    // Exchanges two positions in the slots and the item list. Like a delete,
    // a move that changes the rack leaves it unsaved, so no way out loses it.
    void exchange(int a, int b);
    // Takes the item at a position out: totals, free units, counters, and
    // the positions above close the gap. Returns the freed top position.
    int remove(int position);

    // Clear Rack: the counters, totals, message count, file name and
    // unsaved flag start over; free units, rack type and the entries
    // themselves stay.
    void clear();

private:
    void addToTotals(const ItemRec& entry);

    ProgramState& shared_;
    RackMainState& vars_;
};

// The caption of an item in the graphical report: name and part number.
std::string itemCaption(const ItemRec& entry);
