-- The two 13 % rates every set is given were made 0 on SQLite by the integer division of the
-- script that turned percentages into fractions; they are 0.13, as on PostgreSQL.
update zl_tv set t_lv = 0.13 where t_lv = 0 and t_name in ('增值税13%', '销项增值税13%');
