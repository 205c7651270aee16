-- The goods kept by S/N and by size and colour, which the checks before a document's approval
-- join its lines to: found by these few rows, the checks no longer read every goods row on
-- each approval of a document that holds none of them.
create index zl_hp_serial on zl_hp (autoid) where bit_xlh = 1;
create index zl_hp_size_colour on zl_hp (autoid) where bit_cc = 1;
