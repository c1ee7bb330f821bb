#pragma once
// Stand-ins of the stored routines the order detail calls.
namespace vorta {
class PackageRegistry;
void RegisterOrderDetailPackages(PackageRegistry& registry);
}  // namespace vorta
