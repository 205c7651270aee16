-- On SQLite the S/N reports find a line's S/N rows by the line's document and key, the
-- order of the index every S/N table has, so that a report over some dates reads the
-- documents of those dates and their rows rather than every S/N row ever kept. A line's
-- S/N rows carry its document's number, so the rows found are the same. PostgreSQL hashes
-- the rows by the line's key alone, and the second condition only made it expect too few
-- rows. A type whose text was changed keeps the text it has.
-- sqlite only
update jxc_xlh_rep_set set sqlstr = replace(replace(sqlstr,
  'X on X.mxid=M.autoid', 'X on X.dh=M.dh and X.mxid=M.autoid'),
  'X on X.mxid=ZH.autoid', 'X on X.dh=ZH.dh and X.mxid=ZH.autoid');
