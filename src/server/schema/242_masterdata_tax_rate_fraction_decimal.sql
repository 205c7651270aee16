-- Rates still written as percentages become fractions, the division made decimal first:
-- the seed script that did this before divides integers on SQLite (13 / 100 = 0). Schema
-- scripts run before seed scripts, so a set that lacks both converts here, correctly, and
-- that script then finds nothing left to divide.
update zl_tv set t_lv = t_lv * 1.0 / 100 where t_lv >= 1;
