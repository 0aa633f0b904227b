"""What the data generators share: their pinned sources and the check of their facts."""
