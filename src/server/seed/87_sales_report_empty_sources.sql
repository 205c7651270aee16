-- Exchange and POS sales have no documents of their own yet: until they do, the sales
-- delivery report's texts for them list nothing, with the columns of its sales text,
-- rather than fail as a missing text would.
update jxc_xs_ckrep_set set sqlstr_hg = sqlstr || ' and 1=0' where sqlstr_hg is null;
update jxc_xs_ckrep_set set sqlstr_pos = sqlstr || ' and 1=0' where sqlstr_pos is null;
