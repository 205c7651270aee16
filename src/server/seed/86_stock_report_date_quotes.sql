-- A stored SQL quotes a substituted date itself, by writing |qcrq| (the window puts the
-- bare date-time in place of qcrq and a single quote in place of every |), as
-- administrators write their own definitions. The shipped history and in/out-balance
-- definitions were written for quoted substitution; give them their quotes.
update jxc_kucunrep_set set sqlstr = replace(sqlstr, 'qcrq', '|qcrq|')
  where sqlstr like '%qcrq%' and sqlstr not like '%|qcrq|%';
