#pragma once
// The walk of an action's steps (approval, reverse approval, deletion, the cash sale's
// checks) in their order: the model saves, checks and counts; the walker asks, shows and
// calls. The window walks them with its boxes and panel; a benchmark walks the very same
// steps answering every question yes.
#include "docengine/document_model.h"

#include <QStringList>
#include <functional>

namespace tl::docengine {

class StepWalker {
public:
    virtual ~StepWalker() = default;
    // The whole save, its outcome reported; false when it failed.
    virtual bool save() = 0;
    // The question a Confirm step asks; true on Yes.
    virtual bool ask(const QString& question, const Step& step) = 0;
    // A refusal that stops the walk.
    virtual void refuse(const Notice& notice) = 0;
    // The lines short of stock for which the approval after a StockCheck step refused
    // (never none).
    virtual void stockChecked(const QStringList& shortages, const Step& step) = 0;
};

// Walks `steps` in order; false when one of them stopped the walk. `call` runs the kind's
// procedure for the Call step.
bool walk_steps(DocumentModel& model, const QVector<Step>& steps, StepWalker& walker,
                const std::function<CallResult()>& call);

}  // namespace tl::docengine
