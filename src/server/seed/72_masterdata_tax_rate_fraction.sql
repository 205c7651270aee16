-- Documents compute tax with the rate as a fraction (0.13 for 13 %). Rates written as
-- percentages (13) give a tax a hundred times too large; no rate of 100 % or more is meant.
update zl_tv set t_lv = t_lv / 100 where t_lv >= 1;
