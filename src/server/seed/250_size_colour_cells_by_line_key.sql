-- On SQLite the size-colour reports find a line's cells by the line's document and key, the
-- order of the index every cell table has, so that a report over some dates reads the
-- documents of those dates and their cells rather than every cell ever kept. A line's cells
-- carry its document's number, so the cells found are the same. PostgreSQL hashes the cells
-- by the line's key alone, and the second condition only made it expect too few rows. A
-- type whose text was changed keeps the text it has.
-- sqlite only
update jxc_cc_cg_rep_set set sqlstr = replace(sqlstr, '_cc CC on CC.mxid=M.autoid', '_cc CC on CC.dh=M.dh and CC.mxid=M.autoid');
-- sqlite only
update jxc_cc_xs_rep_set set sqlstr = replace(sqlstr, '_cc CC on CC.mxid=M.autoid', '_cc CC on CC.dh=M.dh and CC.mxid=M.autoid');
-- sqlite only
update jxc_cc_ltqt_rep_set set sqlstr = replace(sqlstr, '_cc CC on CC.mxid=M.autoid', '_cc CC on CC.dh=M.dh and CC.mxid=M.autoid');
-- sqlite only
update jxc_cc_csh_rep_set set sqlstr = replace(sqlstr, '_cc CC on CC.mxid=ZH.autoid', '_cc CC on CC.dh=ZH.dh and CC.mxid=ZH.autoid');
