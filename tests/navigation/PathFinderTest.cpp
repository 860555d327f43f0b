/*
 * Tests the path search, its heap, the turn boundaries along a path and the delivery of queued
 * requests. The main check runs the finder and a plain reference search over the same randomly
 * blocked grid and demands identical waypoints, so the choice between equally cheap paths has to
 * match too. Smaller tests pin down single rules: what counts as a waypoint, when a search fails,
 * and how heap ties are broken. Both searches work on the same nodes, whose costs and parents stay
 * behind from one search to the next.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "NavFixture.h"
#include "navigation/Heap.h"
#include "navigation/Path.h"

using engine::Vec2;
using engine::Vec3;
using navtest::NavFixture;

namespace {

// The search as written down, with a fresh heap and a hash set per search:
// the optimised finder must find exactly the same paths.
std::vector<Vec3> ReferenceFindPath(AStar::Grid& grid, const Vec3& from, const Vec3& to, bool& success) {
    using AStar::Node;
    std::vector<Vec3> waypoints;
    success = false;
    Node& start = grid.GetNodeFromWorldPosition(from);
    Node& target = grid.GetNodeFromWorldPosition(to);
    if (!start.walkable || !target.walkable) return waypoints;
    // Room for every cell is enough: a node is added only while it is not in the heap, and a
    // closed node never comes back.
    AStar::Heap<Node> open(grid.grid.CountX() * grid.grid.CountY());
    std::unordered_set<Node*> closed;
    // Only the start needs its cost reset. Any other node may hold a cost from an earlier search,
    // but it is overwritten when the node is first reached, because it is not in the open heap
    // yet.
    start.gCost = 0;
    open.Add(start);
    while (open.Count() > 0) {
        Node& current = open.RemoveFirst();
        closed.insert(&current);
        if (&current == &target) {
            std::vector<Node*> list;
            // The walk goes from the target back along the parents and stops at the start itself,
            // whose own parent may be left over from another search.
            for (Node* n = &target; n != &start; n = n->parent) list.push_back(n);
            list.push_back(&start);
            engine::Vec2i oldDir(0, 0);
            for (size_t i = 1; i < list.size(); ++i) {
                engine::Vec2i d(list[i - 1]->gridX - list[i]->gridX, list[i - 1]->gridY - list[i]->gridY);
                // A cell becomes a waypoint where the direction changes. No step equals the
                // initial (0, 0), so the target is always taken first; a run from (5, 10) to (20,
                // 10) repeats (1, 0) and adds nothing more. If start and target are the same cell
                // the loop does not run, and the empty list counts as failure.
                if (d != oldDir) waypoints.push_back(list[i - 1]->worldPosition);
                oldDir = d;
            }
            std::reverse(waypoints.begin(), waypoints.end());
            success = !waypoints.empty();
            return waypoints;
        }
        for (Node* n : grid.GetNeighbours(current)) {
            if (!n->walkable || closed.count(n)) continue;
            int cost = current.gCost + AStar::PathFinder::GetDistance(current, *n);
            if (cost < n->gCost || !open.Contains(*n)) {
                n->gCost = cost;
                n->hCost = AStar::PathFinder::GetDistance(*n, target);
                n->parent = &current;
                if (!open.Contains(*n)) {
                    open.Add(*n);
                } else {
                    // The cost of a node already in the heap has just dropped, so its place has to
                    // be restored before the next RemoveFirst.
                    open.UpdateItem(*n);
                }
            }
        }
    }
    // The heap ran empty without reaching the target: success is still false and the list is
    // empty.
    return waypoints;
}

}  // namespace

TEST(PathFinder, StraightRunGivesTheTargetOnly) {
    NavFixture f;
    f.Build();
    auto r = f.Find(f.Cell(5, 10), f.Cell(20, 10));
    ASSERT_TRUE(r.success);
    ASSERT_EQ(r.path.size(), 1u);
    EXPECT_EQ(r.path[0], f.Cell(20, 10));
}

TEST(PathFinder, LShapedPathGivesCornerAndTarget) {
    NavFixture f;
    f.Build();
    // A wall along x = 10 from y = 5 to 30 forces the path around its top end... with a
    // plain open field an L only appears when one leg is diagonal; test both shapes.
    auto diagonalThenStraight = f.Find(f.Cell(5, 5), f.Cell(10, 20));
    ASSERT_TRUE(diagonalThenStraight.success);
    // The offset is 5 by 15, so the cheapest path has 5 diagonal and 10 straight steps. One turn
    // between the two legs gives one corner plus the target.
    ASSERT_EQ(diagonalThenStraight.path.size(), 2u);
    EXPECT_EQ(diagonalThenStraight.path[1], f.Cell(10, 20));

    // The wall covers y from 1 to 29 and joins the blocked border at y = 0, so the only way across
    // is at y = 30 or above.
    for (int y = 1; y < 30; ++y) f.SetWalkable(10, y, false);
    auto around = f.Find(f.Cell(5, 5), f.Cell(15, 5));
    ASSERT_TRUE(around.success);
    EXPECT_GE(around.path.size(), 2u);
    EXPECT_EQ(around.path.back(), f.Cell(15, 5));
    for (const Vec3& p : around.path) {
        auto i = f.grid->GetGridIndexFromWorldPosition(p);
        EXPECT_TRUE(f.grid->grid(i.x, i.y).walkable);
    }
}

TEST(PathFinder, FailuresGiveAnEmptyPath) {
    NavFixture f;
    f.Build();
    EXPECT_FALSE(f.Find(f.Cell(5, 5), f.Cell(5, 5)).success) << "same cell";
    EXPECT_TRUE(f.Find(f.Cell(5, 5), f.Cell(5, 5)).path.empty());
    // Cell (0, 0) lies on the outer ring, which Build blocks even without obstacles.
    EXPECT_FALSE(f.Find(f.Cell(0, 0), f.Cell(5, 5)).success) << "blocked start";
    // Enclose (20, 40) by a ring of blocked cells.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            // The centre stays walkable, so the search is not turned down at the start but has to
            // run out of cells to open.
            if (dx != 0 || dy != 0) f.SetWalkable(20 + dx, 40 + dy, false);
        }
    }
    auto r = f.Find(f.Cell(5, 5), f.Cell(20, 40));
    EXPECT_FALSE(r.success);
    EXPECT_TRUE(r.path.empty());
}

TEST(PathFinder, DiagonalStepsPassBlockedCorners) {
    NavFixture f;
    f.Build();
    f.SetWalkable(6, 5, false);
    f.SetWalkable(5, 6, false);
    // Both cells beside the diagonal are blocked. A single waypoint means the step went straight
    // between them, since a detour would have added turns.
    auto r = f.Find(f.Cell(5, 5), f.Cell(6, 6));
    ASSERT_TRUE(r.success);
    EXPECT_EQ(r.path.size(), 1u);
}

TEST(PathFinder, MatchesTheWrittenAlgorithmOnRandomFields) {
    NavFixture f;
    f.Build();
    // The fixed seed gives the same field and the same pairs on each run, so a failing index can
    // be reproduced.
    engine::Random rnd(7);
    const int cx = f.area->GridCountX, cy = f.area->GridCountY;
    for (int i = 0; i < 250; ++i) {
        int x = rnd.Range(1, cx - 1), y = rnd.Range(1, cy - 1);
        // A cell may be drawn more than once, so 250 is the upper limit of cells blocked here.
        f.SetWalkable(x, y, false);
    }
    int compared = 0;
    for (int i = 0; i < 300; ++i) {
        Vec3 a = f.Cell(rnd.Range(0, cx), rnd.Range(0, cy));
        Vec3 b = f.Cell(rnd.Range(0, cx), rnd.Range(0, cy));
        auto fast = f.Find(a, b);
        bool refOk = false;
        // The reference runs on the nodes the finder has just used, and the next round does the
        // reverse, so neither may depend on clean costs or parents.
        auto ref = ReferenceFindPath(*f.grid, a, b, refOk);
        ASSERT_EQ(fast.success, refOk) << i;
        ASSERT_EQ(fast.path, ref) << i;
        // Only pairs with a path are counted; otherwise 300 matching failures would pass as
        // agreement.
        compared += refOk;
    }
    EXPECT_GT(compared, 150) << "most pairs must be reachable for the comparison to mean something";
}

TEST(Heap, LowerFCostThenLowerHCostComesFirst) {
    std::vector<AStar::Node> nodes(4);
    nodes[0].gCost = 10, nodes[0].hCost = 20;  // f 30, h 20
    nodes[1].gCost = 20, nodes[1].hCost = 10;  // f 30, h 10: wins the tie
    nodes[2].gCost = 5, nodes[2].hCost = 40;   // f 45
    nodes[3].gCost = 50, nodes[3].hCost = 0;   // f 50
    AStar::Heap<AStar::Node> heap(4);
    // The nodes go in out of order, so the removals below show the heap's sorting and not the
    // order of insertion.
    for (int i : {3, 0, 2, 1}) heap.Add(nodes[i]);
    EXPECT_TRUE(heap.Contains(nodes[2]));
    EXPECT_EQ(&heap.RemoveFirst(), &nodes[1]);
    EXPECT_EQ(&heap.RemoveFirst(), &nodes[0]);
    // Changing the cost does not move the node inside the heap; UpdateItem does. Its f drops from
    // 50 to 1, which puts it ahead of nodes[2] with 45.
    nodes[3].gCost = 1;  // now f 1
    heap.UpdateItem(nodes[3]);
    EXPECT_EQ(&heap.RemoveFirst(), &nodes[3]);
    EXPECT_EQ(&heap.RemoveFirst(), &nodes[2]);
    EXPECT_EQ(heap.Count(), 0);
}

TEST(PathLines, BoundariesAndGradients) {
    // A vertical segment (same x) and a horizontal one.
    AStar::Line vertical(Vec2(0, 5), Vec2(0, 0));
    // With no difference in x the slope cannot be divided out, so a large fixed value takes its
    // place. The line itself is perpendicular, which gives -1 / 100000 = -0.00001.
    EXPECT_FLOAT_EQ(vertical.gradientPerpendicular, 100000.0f);
    EXPECT_FLOAT_EQ(vertical.gradient, -0.00001f);
    AStar::Line horizontal(Vec2(5, 0), Vec2(0, 0));
    EXPECT_FLOAT_EQ(horizontal.gradient, 100000.0f);

    AStar::Path single({Vec3(3, 0, 0)}, Vec3(0), 0.1f);
    ASSERT_EQ(single.turnBoundaries.size(), 1u);
    EXPECT_EQ(single.finishLineIndex, 0);
    EXPECT_EQ(single.turnBoundaries[0].pointOnLine_1, Vec2(3, 0)) << "the last boundary runs through the waypoint";
    EXPECT_FALSE(single.turnBoundaries[0].HasCrossedLine(Vec2(2.9f, 0)));
    EXPECT_TRUE(single.turnBoundaries[0].HasCrossedLine(Vec2(3.1f, 0)));

    // The corner is at x = 3 and the turn distance is 0.5, so the first boundary lies at x = 2.5,
    // between the two points tested. The second component of these points is the world z.
    AStar::Path two({Vec3(3, 0, 0), Vec3(3, 0, 4)}, Vec3(0), 0.5f);
    EXPECT_TRUE(two.turnBoundaries[0].HasCrossedLine(Vec2(2.6f, 0))) << "turning starts turnDst before the corner";
    EXPECT_FALSE(two.turnBoundaries[0].HasCrossedLine(Vec2(2.4f, 0)));
}

TEST(PathRequests, ResultsArriveInALaterFrameInOrder) {
    NavFixture f;
    f.Build();
    std::vector<std::string> got;
    f.engine.Tick(1.0f / 60.0f);
    f.requests->RequestPath(AStar::PathRequest(f.Cell(5, 5), f.Cell(9, 5),
                                               [&](const std::vector<Vec3>& p, bool ok) {
                                                   got.push_back(ok ? "a" : "a-fail");
                                                   // Asked during delivery: waits for the next frame.
                                                   f.requests->RequestPath(
                                                       AStar::PathRequest(f.Cell(5, 5), f.Cell(5, 5),
                                                                          [&](const std::vector<Vec3>&, bool ok2) {
                                                                              got.push_back(ok2 ? "c" : "c-fail");
                                                                          }),
                                                       nullptr);
                                                   EXPECT_EQ(p.size(), 1u);
                                               }),
                            nullptr);
    // The target is on the blocked ring. A failed search is still reported, and in its turn after
    // the first request.
    f.requests->RequestPath(
        AStar::PathRequest(f.Cell(5, 5), f.Cell(0, 0), [&](const std::vector<Vec3>&, bool ok) { got.push_back(ok ? "b" : "b-fail"); }),
        nullptr);
    EXPECT_TRUE(got.empty()) << "never delivered in the asking call";
    f.engine.Tick(1.0f / 60.0f);
    // The request made inside the first callback must not show up yet, although it was queued
    // while this frame was delivering. It follows one tick later and fails because its start and
    // target are the same cell.
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b-fail"}));
    f.engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(got.back(), "c-fail");
}
