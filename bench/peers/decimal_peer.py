"""Python's decimal module as a peer of quorvel-cli: decimal text in, exact decimal text out.

Usage: decimal_peer.py NUMBER1 OP NUMBER2 [DECIMALS]   (OP: + - * /, a NUMBER may be @FILE)
A quotient is cut after DECIMALS places, not rounded, like the calculator's division.
"""
import sys
from decimal import MAX_EMAX, MAX_PREC, MIN_EMIN, ROUND_DOWN, Context, Decimal, setcontext


def read_number(argument):
    if argument.startswith("@"):
        with open(argument[1:], encoding="ascii") as f:
            return f.read().rstrip("\n")
    return argument


def main():
    a_text, op, b_text = read_number(sys.argv[1]), sys.argv[2], read_number(sys.argv[3])
    decimals = int(sys.argv[4]) if len(sys.argv) > 4 else 0
    # Precision high enough that sums, products and integer quotients are exact.
    setcontext(Context(prec=MAX_PREC, Emax=MAX_EMAX, Emin=MIN_EMIN, rounding=ROUND_DOWN))
    a, b = Decimal(a_text), Decimal(b_text)
    if op == "+":
        result = a + b
    elif op == "-":
        result = a - b
    elif op == "*":
        result = a * b
    elif op == "/":
        result = (a.scaleb(decimals) // b).scaleb(-decimals)
    else:
        sys.exit(f"unknown operation {op}")
    sys.stdout.write(format(result, "f") + "\n")


if __name__ == "__main__":
    main()
