#include "rackbuild/rackmodel.h"

#include "platform/text/rounding.h"
#include "rackbuild/rackitem.h"

RackModel::RackModel(ProgramState& shared, RackMainState& vars) : shared_(shared), vars_(vars) {}

std::int16_t RackModel::shownModel(int kind) const { return vars_.AvailItems[kind][0].SubIndex; }

AddRefusal RackModel::addRefusal(int kind) const {
    const ItemRec& entry = vars_.AvailItems[kind][shownModel(kind)];
    if (vars_.ItemsAdded >= 20) return AddRefusal::RackFull;
    if (!vars_.RackChosen) return AddRefusal::NoRack;
    if (vars_.TotalU + entry.Height > shared_.RackSizeU) return AddRefusal::NoRoom;
    return AddRefusal::None;
}

void RackModel::countAccepted() {
    vars_.ItemsAdded = static_cast<std::int16_t>(vars_.ItemsAdded + 1);
}

void RackModel::chooseRack(std::int16_t sizeU) {
    vars_.RackChosen = true;
    shared_.RackSizeU = sizeU;
    shared_.RackType = sizeU;
    shared_.FreeU = sizeU;
}

int RackModel::beginPlacing(int kind, std::int16_t model) {
    shared_.UnsavedChanges = true;
    if (vars_.PlacingBusy) return -1;
    vars_.PlacingBusy = true;
    const int position = shared_.RackItemCount;
    vars_.RackSlots[position] = PosRec{static_cast<std::int16_t>(kind), model};
    return position;
}

void RackModel::addToTotals(const ItemRec& entry) {
    vars_.TotalU = static_cast<std::int16_t>(vars_.TotalU + entry.Height);
    vars_.TotalWeight = static_cast<std::int16_t>(vars_.TotalWeight + entry.Weight);
    vars_.TotalHeat += entry.Heat;
    // Single precision, rounded after every item: the total can differ from
    // the rounded exact sum, and users see exactly that figure.
    vars_.TotalAmps = roundToInt16(static_cast<float>(vars_.TotalAmps) + entry.Amps);
}

void RackModel::finishPlacing(int position) {
    const ItemRec& entry = rackItemAt(vars_, position);
    addToTotals(entry);
    shared_.FreeU = static_cast<std::int16_t>(shared_.FreeU - entry.Height);
    shared_.RackItemCount = static_cast<std::int16_t>(shared_.RackItemCount + 1);
    vars_.PlacingBusy = false;
}

void RackModel::appendToList(int kind, std::int16_t model) {
    shared_.ItemList[shared_.ItemListCount] = PosRec{static_cast<std::int16_t>(kind), model};
    shared_.ItemListCount = static_cast<std::int16_t>(shared_.ItemListCount + 1);
}

void RackModel::exchange(int a, int b) {
    // Two alike items trade places without changing what a save would write.
    if (!(vars_.RackSlots[a] == vars_.RackSlots[b])) shared_.UnsavedChanges = true;
    std::swap(vars_.RackSlots[a], vars_.RackSlots[b]);
    std::swap(shared_.ItemList[a], shared_.ItemList[b]);
}

int RackModel::remove(int position) {
    const ItemRec& gone = rackItemAt(vars_, position);
    shared_.UnsavedChanges = true;
    shared_.FreeU = static_cast<std::int16_t>(shared_.FreeU + gone.Height);
    const int top = shared_.RackItemCount - 1;
    for (int p = position; p < top; ++p) {
        vars_.RackSlots[p] = vars_.RackSlots[p + 1];
        shared_.ItemList[p] = shared_.ItemList[p + 1];
    }
    shared_.RackItemCount = static_cast<std::int16_t>(top);
    vars_.ItemsAdded = static_cast<std::int16_t>(vars_.ItemsAdded - 1);
    shared_.ItemListCount = static_cast<std::int16_t>(shared_.ItemListCount - 1);

    // Subtracting a rounded current would leave a remainder of earlier
    // rounding behind (an empty rack showing 1 A). Adding up what stays, from
    // the bottom as an open of the saved rack would place it, gives the same
    // figure the user sees after reopening.
    vars_.TotalU = 0;
    vars_.TotalWeight = 0;
    vars_.TotalHeat = 0;
    vars_.TotalAmps = 0;
    for (int p = 0; p < top; ++p) addToTotals(rackItemAt(vars_, p));
    return top;
}

void RackModel::clear() {
    vars_.ItemsAdded = 0;
    shared_.ItemListCount = 0;
    shared_.RackFileName.clear();
    vars_.TotalAmps = 0;
    vars_.TotalHeat = 0;
    vars_.TotalU = 0;
    vars_.TotalWeight = 0;
    shared_.RackItemCount = 0;
    vars_.MessageCount = 0;
    vars_.HasMessages = false;
    shared_.UnsavedChanges = false;
    vars_.RackChosen = false;
    shared_.RackSizeU = 0;
}

std::string itemCaption(const ItemRec& entry) { return entry.Name + ", P/N: " + entry.PartNo; }
