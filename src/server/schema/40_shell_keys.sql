-- Counters for line keys and document numbers (tl::server::next_number): one row per
-- counter, holding the last number it gave.
create table csys_counter (
  name varchar(100) not null primary key,
  last_no bigint not null default 0
);
