-- The points rules keep their first row as the system's own, which cannot be deleted. A set
-- without rules gets that row, not in use, so that the first rule an operator makes is an
-- ordinary one; a set that has rules keeps them as they are.
insert into h_jifen_set (je, fen, memo, bit_en)
  select 1, 0, '系统数据', 0 where not exists (select 1 from h_jifen_set);
