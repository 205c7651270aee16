-- The commission over all time prints under a title of its own and without the date range,
-- which its rows do not keep to; it printed as the summary of the dates chosen. A
-- definition whose template was changed on site keeps it.
update gz_rep_set set frf = 'gz_rep_lj.frf' where rep = '工资累计表' and frf = 'gz_rep_hz.frf';
