/*
 * Runs the steps of an action in turn and stops at the first that fails, is declined or is
 * refused. The model supplies the facts, the walker does the saving, asking and showing. Two
 * things carry over between steps: the stored facts, and the last stock check, which decides how
 * shortages from the call are shown.
 */
#include "docengine/step_walk.h"

#include "shell/contexts.h"

namespace tl::docengine {

bool walk_steps(DocumentModel& model, const QVector<Step>& steps, StepWalker& walker,
                const std::function<CallResult()>& call) {
    std::optional<StoredFacts> facts;  // read by the first check that needs them, again after a save
    const Step* stockCheck = nullptr;  // how the call's refusal for stock is shown
    for (const Step& step : steps) {
        switch (step.kind) {
        case StepKind::SaveWhenSetting:
            if (!tl::shell::sys_bit_1) break;
            facts.reset();
            if (!walker.save()) return false;
            break;
        case StepKind::RequireNumber:
            if (model.number().isEmpty()) return false;
            break;
        case StepKind::SaveWhenModified:
            if (!model.hasUnsavedEdits()) break;
            facts.reset();
            // Unlike SaveWhenSetting, a failed save here also shows the step's own refusal.
            if (!walker.save()) {
                walker.refuse({step.text, step.shown, step.title});
                return false;
            }
            break;
        case StepKind::Confirm: {
            // The warning replaces the plain question only when the step has a query and it counts
            // something.
            const QString question = !step.sql.isEmpty() && model.counts(step.sql) ? step.warning : step.text;
            if (!walker.ask(question, step)) return false;
            break;
        }
        case StepKind::StockCheck: {
            stockCheck = &step;
            if (step.check.isEmpty()) break;  // the call checks
            const QStringList shortages = model.guardShortages(step.check);
            if (shortages.isEmpty()) break;
            walker.stockChecked(shortages, step);
            return false;
        }
        case StepKind::Call: {
            const CallResult result = call();
            // Shortages reported by the call stop the walk only if a StockCheck step came before
            // it.
            if (stockCheck && !result.shortages.isEmpty()) {
                walker.stockChecked(result.shortages, *stockCheck);
                return false;
            }
            break;
        }
        default:
            if (const std::optional<Notice> refusal = model.check(step, facts)) {
                walker.refuse(*refusal);
                return false;
            }
        }
    }
    return true;
}

}  // namespace tl::docengine
