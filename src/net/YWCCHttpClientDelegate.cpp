/*
 * Supplies empty default handlers, so a delegate overrides only the reports it needs.
 */
#include "net/YWCCHttpClientDelegate.h"

void YWCCHttpClientDelegate::YWHttpClientDidReceiveResponse(const engine::Value&, const nlohmann::json&,
                                                            const nlohmann::json&) {}

void YWCCHttpClientDelegate::YWHttpClientDidReceiveProgress(const engine::Value&, float) {}
