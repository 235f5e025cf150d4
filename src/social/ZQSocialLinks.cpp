/*
 * Keeps one process-wide set of links, built on first use.
 */
#include "social/ZQSocialLinks.h"

ZQSocialLinks& ZQSocialLinks::shared() {
    static ZQSocialLinks links;
    return links;
}
