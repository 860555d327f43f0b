#!/usr/bin/env bash
# Dependencies point downwards: the engine layer includes no game header, and
# only engine/physics and the backends see SDL, OpenGL or Bullet.
set -u
src="$1/src"
status=0
game_dirs='foundation|battle|area|navigation|hero|weapons|enemies|ai|data|online|ads|menu|tutorial|audio|scenes|bot|app'

hits=$(grep -rnE "#include *\"($game_dirs)/" "$src/engine" 2>/dev/null)
if [ -n "$hits" ]; then
  echo "engine/ includes game headers:"; echo "$hits"; status=1
fi

libs='SDL|GL/|epoxy|btBullet|Bullet|LinearMath/|BulletCollision/|BulletDynamics/'
hits=$(grep -rnE "#include *[<\"]($libs)" "$src" --include='*.h' --include='*.hpp' --include='*.cpp' 2>/dev/null \
  | grep -vE "^$src/(backend|engine/physics)/")
if [ -n "$hits" ]; then
  echo "platform library headers outside engine/physics and backend/:"; echo "$hits"; status=1
fi

# Public physics headers stay free of Bullet too, so game code never sees it.
hits=$(grep -nE "#include *[<\"]($libs)" "$src"/engine/physics/*.h 2>/dev/null)
if [ -n "$hits" ]; then
  echo "engine/physics public headers include Bullet:"; echo "$hits"; status=1
fi

hits=$(grep -rnE "#include *\"backend/" "$src" 2>/dev/null | grep -vE "^$src/(backend|app)/")
if [ -n "$hits" ]; then
  echo "only the app may include backends:"; echo "$hits"; status=1
fi

[ $status -eq 0 ] && echo "layering: ok"
exit $status
