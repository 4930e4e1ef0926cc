<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>HelpMenu</name>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ヘルプファイル「%1」が見つかりません。</source>
        <translation>The help file &quot;%1&quot; cannot be found.</translation>
    </message>
    <message>
        <source>TAVIOについて</source>
        <translation>TAVIO help</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>StandardBoxes</name>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>StateFile</name>
    <message>
        <source>注意！</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>保存された状態のファイルが途中で終わっています。
読み出しを中止しました。</source>
        <translation>The saved state file ends too early.
Nothing was loaded.</translation>
    </message>
    <message>
        <source>保存された状態のファイルではありません。
読み出しを中止しました。</source>
        <translation>This is not a saved state file.
Nothing was loaded.</translation>
    </message>
    <message>
        <source>状態を保存できませんでした。</source>
        <translation>The state could not be saved.</translation>
    </message>
    <message>
        <source>
前に保存した状態はそのまま残っています。</source>
        <translation>
The state saved before is kept as it was.</translation>
    </message>
    <message>
        <source>保存された状態がありません。</source>
        <translation>There is no saved state.</translation>
    </message>
    <message>
        <source>保存された状態のファイルを開けません。</source>
        <translation>The saved state file cannot be opened.</translation>
    </message>
    <message>
        <source>現在の状態を保存します。</source>
        <translation>The current state will be saved.</translation>
    </message>
    <message>
        <source>保存された状態を呼び出します。</source>
        <translation>The saved state will be loaded.</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>自動モード</source>
        <translation>Auto mode</translation>
    </message>
    <message>
        <source>六面完成</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>六面が完成しました。</source>
        <translation>The cube is solved.</translation>
    </message>
    <message>
        <source>チャレンジモード</source>
        <translation>Challenge mode</translation>
    </message>
    <message>
        <source>面の色設定</source>
        <translation>Face colours</translation>
    </message>
    <message>
        <source>キューブの色を入れる</source>
        <translation>Enter a real cube&apos;s colours</translation>
    </message>
    <message>
        <source>手動モード</source>
        <translation>Manual mode</translation>
    </message>
    <message>
        <source>最短手順モード</source>
        <translation>Shortest solve</translation>
    </message>
    <message>
        <source>最短手順で解く</source>
        <translation>Solve in fewest moves</translation>
    </message>
    <message>
        <source>ランダム状態に崩す</source>
        <translation>Random-state scramble</translation>
    </message>
    <message>
        <source>白</source>
        <translation>white</translation>
    </message>
    <message>
        <source>橙</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>green</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>red</translation>
    </message>
    <message>
        <source>青</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>マスター級</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>「白橙緑」のキューブを入れて、上段を完成させてください。</source>
        <translation>Insert the white-orange-green piece and complete the top layer.</translation>
    </message>
    <message>
        <source>「白橙緑」の向きを変えて、上段を完成させてください。</source>
        <translation>Twist the white-orange-green piece and complete the top layer.</translation>
    </message>
    <message>
        <source>「白橙」のキューブを入れて、上段を完成させてください。</source>
        <translation>Insert the white-orange piece and complete the top layer.</translation>
    </message>
    <message>
        <source>「白橙」の向きを変えて、上段を完成させてください。</source>
        <translation>Flip the white-orange piece and complete the top layer.</translation>
    </message>
    <message>
        <source>２つのコーナーキューブを入れて､上段を完成させてください｡ </source>
        <translation>Insert the two corners and complete the top layer. </translation>
    </message>
    <message>
        <source>２つのキューブを入れて､上段を完成させてください｡ </source>
        <translation>Insert the two pieces and complete the top layer. </translation>
    </message>
    <message>
        <source>２つのコーナーキューブを入れ換えて､上段を完成させてください｡ </source>
        <translation>Swap the two corners and complete the top layer. </translation>
    </message>
    <message>
        <source>２つのキューブの向きを変えて､上段を完成させてください｡ </source>
        <translation>Turn the two pieces round and complete the top layer. </translation>
    </message>
    <message>
        <source>白のエッジキューブを４つ入れ､上段に白の十字を完成させてください｡ </source>
        <translation>Insert the four white edges and complete the white cross on top. </translation>
    </message>
    <message>
        <source>ただし、センターキューブに色を揃えること。</source>
        <translation>The edges must match the centres.</translation>
    </message>
    <message>
        <source>４つのコーナーキューブを入れて､上段を完成させてください｡ </source>
        <translation>Insert the four corners and complete the top layer. </translation>
    </message>
    <message>
        <source>「橙緑」のキューブを入れて、中段を完成させてください。</source>
        <translation>Insert the orange-green piece and complete the middle layer.</translation>
    </message>
    <message>
        <source>ただし、下段は崩さずに。</source>
        <translation>Keep the bottom layer as it is.</translation>
    </message>
    <message>
        <source>「橙緑」の向きを変えて、中段を完成させてください。</source>
        <translation>Flip the orange-green piece and complete the middle layer.</translation>
    </message>
    <message>
        <source>２つのエッジキューブを入れ換えて､中段を完成させてください。</source>
        <translation>Swap the two edges and complete the middle layer.</translation>
    </message>
    <message>
        <source>３つのエッジキューブを入れ換えて､中段を完成させてください。</source>
        <translation>Cycle the three edges and complete the middle layer.</translation>
    </message>
    <message>
        <source>前問と同じく､中段を完成させてください。</source>
        <translation>As in the last problem, complete the middle layer.</translation>
    </message>
    <message>
        <source>ただし、６手以内で。</source>
        <translation>In 6 moves or less.</translation>
    </message>
    <message>
        <source>上段のコーナーキューブを入れ換えて､正しい位置に置いてください。</source>
        <translation>Swap the top corners into their right places.</translation>
    </message>
    <message>
        <source>ただし、下段・中段は崩さずに。</source>
        <translation>Keep the first two layers as they are.</translation>
    </message>
    <message>
        <source>上段のエッジキューブを入れ換えて､６面を完成させてください。</source>
        <translation>Swap the top edges and solve the whole cube.</translation>
    </message>
    <message>
        <source>（２面体三点交換１）</source>
        <translation>(3-edge cycle 1)</translation>
    </message>
    <message>
        <source>（２面体三点交換２）</source>
        <translation>(3-edge cycle 2)</translation>
    </message>
    <message>
        <source>（２面体十字交換）</source>
        <translation>(edge swap: H)</translation>
    </message>
    <message>
        <source>（２面体平行交換）</source>
        <translation>(edge swap: Z)</translation>
    </message>
    <message>
        <source>６面を完成させてください。</source>
        <translation>Solve the whole cube.</translation>
    </message>
    <message>
        <source>（３面体向き変え１）</source>
        <translation>(corner twist 1)</translation>
    </message>
    <message>
        <source>（３面体向き変え２）</source>
        <translation>(corner twist 2)</translation>
    </message>
    <message>
        <source>（２面体向き変え１）</source>
        <translation>(edge flip 1)</translation>
    </message>
    <message>
        <source>（２面体向き変え２）</source>
        <translation>(edge flip 2)</translation>
    </message>
    <message>
        <source>（２面体・３面体向き変え１）</source>
        <translation>(edge flip and corner twist 1)</translation>
    </message>
    <message>
        <source>（２面体・３面体向き変え２）</source>
        <translation>(edge flip and corner twist 2)</translation>
    </message>
    <message>
        <source>まず上段の二面体を正しい向きで<byte value="xd"/>
正しい位置に配置します。</source>
        <translation>First the top edges go to their places,<byte value="xd"/>
the right way round.</translation>
    </message>
    <message>
        <source>上段の二面体（辺）移動中</source>
        <translation>Placing the top edges</translation>
    </message>
    <message>
        <source>上段の二面体が揃ったので三面体を揃えます。</source>
        <translation>The top edges are done; now the top corners.</translation>
    </message>
    <message>
        <source>上段の三面体（角）移動中</source>
        <translation>Placing the top corners</translation>
    </message>
    <message>
        <source>上段の三面体が揃いました。<byte value="xd"/>
逆さまにして、中段を揃えます。</source>
        <translation>The top corners are done.<byte value="xd"/>
The cube turns over for the middle layer.</translation>
    </message>
    <message>
        <source>中段の二面体（辺）移動中</source>
        <translation>Placing the middle edges</translation>
    </message>
    <message>
        <source>中段の二面体が揃いました。<byte value="xd"/>
上段の三面体を正しい位置に移動します。</source>
        <translation>The middle layer is done.<byte value="xd"/>
Now the top corners go to their places.</translation>
    </message>
    <message>
        <source>上段の二面体を正しい位置に移動します。</source>
        <translation>Now the top edges go to their places.</translation>
    </message>
    <message>
        <source>上段の二面体・三面体を移動しました。<byte value="xd"/>
三面体の向きを変えます。</source>
        <translation>The top edges and corners are in place.<byte value="xd"/>
Now the corners are twisted.</translation>
    </message>
    <message>
        <source>上段の三面体（角）の向き変え中</source>
        <translation>Twisting the top corners</translation>
    </message>
    <message>
        <source>最後に二面体の向きを変えます。</source>
        <translation>Last, the edges are flipped.</translation>
    </message>
    <message>
        <source>上段の二面体（辺）の向き変え中</source>
        <translation>Flipping the top edges</translation>
    </message>
    <message>
        <source>下段と中段が揃いました。<byte value="xd"/>
上段の二面体の向きを変えます。</source>
        <translation>The first two layers are done.<byte value="xd"/>
Now the top edges are flipped.</translation>
    </message>
    <message>
        <source>上段の二面体の色揃え中</source>
        <translation>Making the top cross</translation>
    </message>
    <message>
        <source>上段にクロスができました。<byte value="xd"/>
上段の三面体の色を揃えます。</source>
        <translation>The top cross is done.<byte value="xd"/>
Now the top corners are oriented.</translation>
    </message>
    <message>
        <source>上段の三面体の色揃え中</source>
        <translation>Orienting the top corners</translation>
    </message>
    <message>
        <source>上段の一面の色は揃いました。<byte value="xd"/>
三面体の位置を変えます。</source>
        <translation>The top face is one colour.<byte value="xd"/>
Now the corners are moved.</translation>
    </message>
    <message>
        <source>上段の三面体移動中</source>
        <translation>Moving the top corners</translation>
    </message>
    <message>
        <source>最後に上段の二面体を移動します。</source>
        <translation>Last, the top edges are moved.</translation>
    </message>
    <message>
        <source>上段の二面体移動中</source>
        <translation>Moving the top edges</translation>
    </message>
    <message>
        <source>まず上段のエッジキューブを移動し<byte value="xd"/>
完全クロスにします。</source>
        <translation>First the top edges are moved<byte value="xd"/>
to make a full cross.</translation>
    </message>
    <message>
        <source>上段のエッジキューブ移動中</source>
        <translation>Moving the top edges</translation>
    </message>
    <message>
        <source>上段に完全クロスができたので<byte value="xd"/>
コーナーキューブを揃えます。</source>
        <translation>The full cross is done,<byte value="xd"/>
so now the corners.</translation>
    </message>
    <message>
        <source>上段のコーナーキューブ移動中</source>
        <translation>Moving the top corners</translation>
    </message>
    <message>
        <source>完全１面ができました。<byte value="xd"/>
逆さまにして中段を揃えます。</source>
        <translation>The first face is complete.<byte value="xd"/>
The cube turns over for the middle layer.</translation>
    </message>
    <message>
        <source>中段のエッジキューブ移動中</source>
        <translation>Moving the middle edges</translation>
    </message>
    <message>
        <source>下段と中段が揃いました。<byte value="xd"/>
上段をクロスにします。</source>
        <translation>The first two layers are done.<byte value="xd"/>
Now the top cross.</translation>
    </message>
    <message>
        <source>上段のエッジキューブ色揃え中</source>
        <translation>Orienting the top edges</translation>
    </message>
    <message>
        <source>上段にクロスができました。<byte value="xd"/>
上段のコーナーキューブの色を揃えます。</source>
        <translation>The top cross is done.<byte value="xd"/>
Now the top corners are oriented.</translation>
    </message>
    <message>
        <source>上段のコーナーキューブ色揃え中</source>
        <translation>Orienting the top corners</translation>
    </message>
    <message>
        <source>上段の一面の色は揃いました。<byte value="xd"/>
コーナーキューブの位置を変えます。</source>
        <translation>The top face is one colour.<byte value="xd"/>
Now the corners are moved.</translation>
    </message>
    <message>
        <source>最後に上段のエッジキューブを移動します。</source>
        <translation>Last, move the top edges.</translation>
    </message>
    <message>
        <source>上段のエッジキューブを移動中</source>
        <translation>Moving the top edges</translation>
    </message>
    <message>
        <source>面の色が正しくありません</source>
        <translation>The face colours are wrong</translation>
    </message>
    <message>
        <source>次の式の通り回してください。</source>
        <translation>Turn the cube by this formula.</translation>
    </message>
    <message>
        <source>CONGRATULATIONS!</source>
        <translation>CONGRATULATIONS!</translation>
    </message>
    <message>
        <source>入力が違います｡もう一度回してください｡ </source>
        <translation>That was not the formula. Turn it again. </translation>
    </message>
    <message>
        <source>上面の色が揃いません。</source>
        <translation>The top face is not one colour.</translation>
    </message>
    <message>
        <source>支援モード</source>
        <translation>Support mode</translation>
    </message>
    <message>
        <source>６面がすべて揃っています。 </source>
        <translation>All six faces are solved. </translation>
    </message>
    <message>
        <source>支援モードを開始します。<byte value="xd"/>
この状態から始めてよいですか？</source>
        <translation>Start the support mode?<byte value="xd"/>
It starts from the cube as it is now.</translation>
    </message>
    <message>
        <source>初級</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>マスター</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>%1問目</source>
        <translation>No.%1</translation>
    </message>
    <message>
        <source>％</source>
        <translation>%</translation>
    </message>
    <message>
        <source>タイム計測モード</source>
        <translation>Timer mode</translation>
    </message>
    <message>
        <source>タイム計測</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>%1文字目の「(」に対応する「)」がありません。</source>
        <translation>Character %1: this &quot;(&quot; has no &quot;)&quot;.</translation>
    </message>
    <message>
        <source>%1文字目の「)」に対応する「(」がありません。</source>
        <translation>Character %1: this &quot;)&quot; has no &quot;(&quot;.</translation>
    </message>
    <message>
        <source>%1文字目の%2はこの位置では使えません。</source>
        <translation>Character %1: %2 cannot be used here.</translation>
    </message>
    <message>
        <source>%1文字目の%2は読めません。コメントは「//」で始めます。</source>
        <translation>Character %1: %2 cannot be read. A comment starts with &quot;//&quot;.</translation>
    </message>
    <message>
        <source>%1文字目の%2は一般記法では読めません。</source>
        <translation>Character %1: %2 is not in the common notation.</translation>
    </message>
    <message>
        <source>%1文字目の%2はTAVIO記法では読めません。</source>
        <translation>Character %1: %2 is not in the TAVIO notation.</translation>
    </message>
    <message>
        <source>%1文字目の繰り返しで手数が上限の %2 手を超えます。繰り返しを減らしてください。</source>
        <translation>Character %1: the repeat makes more than the limit of %2 moves. Repeat fewer times.</translation>
    </message>
    <message>
        <source>%1文字目で手数が上限の %2 手を超えます。式を分けてください。</source>
        <translation>Character %1: the formula makes more than the limit of %2 moves. Split the formula.</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>色の配置が正しくありません。</source>
        <translation>The colours are not arranged as on a real cube.</translation>
    </message>
    <message>
        <source>異常?</source>
        <translation>Unexpected case?</translation>
    </message>
    <message>
        <source>中心キューブが揃った状態の位置にありません。</source>
        <translation>The centres are not where they are on a solved cube.</translation>
    </message>
    <message>
        <source>上</source>
        <translation>top</translation>
    </message>
    <message>
        <source>右</source>
        <translation>right</translation>
    </message>
    <message>
        <source>完全１面ができています。</source>
        <translation>The first face is complete.</translation>
    </message>
    <message>
        <source>下</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>前</source>
        <translation>front</translation>
    </message>
    <message>
        <source>下段・中段が揃っています。 </source>
        <translation>The first two layers are solved. </translation>
    </message>
    <message>
        <source>下段が揃っています。 </source>
        <translation>The first layer is solved. </translation>
    </message>
    <message>
        <source>%1まず持ち替えて、%2の中心を%3、%4の中心を%5にします。</source>
        <translation>%1 First turn the whole cube so that the %2 centre is on %3 and the %4 centre on %5.</translation>
    </message>
    <message>
        <source>%1面の色</source>
        <translation>%1 face colour</translation>
    </message>
    <message>
        <source>一</source>
        <translation>one</translation>
    </message>
    <message>
        <source>二</source>
        <translation>two</translation>
    </message>
    <message>
        <source>三</source>
        <translation>three</translation>
    </message>
    <message>
        <source>四</source>
        <translation>four</translation>
    </message>
    <message>
        <source>五</source>
        <translation>five</translation>
    </message>
    <message>
        <source>六</source>
        <translation>six</translation>
    </message>
    <message>
        <source>七</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>八</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>同じ色の中心が二つ以上あります</source>
        <translation>Two or more centres have the same colour</translation>
    </message>
    <message>
        <source>中心の色の並びが実際のキューブと違います</source>
        <translation>The centres&apos; colours are not in the order of a real cube</translation>
    </message>
    <message>
        <source>実際にはない色の組み合わせの角があります</source>
        <translation>A corner has colours no real corner has</translation>
    </message>
    <message>
        <source>色の並びが鏡写しになっている角があります</source>
        <translation>A corner has its colours in mirror order</translation>
    </message>
    <message>
        <source>実際にはない色の組み合わせの辺があります</source>
        <translation>An edge has colours no real edge has</translation>
    </message>
    <message>
        <source>角</source>
        <translation>corner</translation>
    </message>
    <message>
        <source>辺</source>
        <translation>edge</translation>
    </message>
    <message>
        <source>一つの辺が裏返っています</source>
        <translation>One edge is flipped</translation>
    </message>
    <message>
        <source>一つの角がねじれています</source>
        <translation>One corner is twisted</translation>
    </message>
    <message>
        <source>二つのピースが入れ替わっています</source>
        <translation>Two pieces are swapped</translation>
    </message>
    <message>
        <source>面の色ではない色のシールが%1枚あります</source>
        <translation>%1 stickers are in no face colour</translation>
    </message>
    <message>
        <source>%1が%2枚あります</source>
        <translation>%1 is on %2 stickers</translation>
    </message>
    <message>
        <source>%1が1枚もありません</source>
        <translation>%1 is on no sticker</translation>
    </message>
    <message>
        <source>%1が%2枚しかありません</source>
        <translation>%1 is on only %2 stickers</translation>
    </message>
    <message>
        <source>同じ%1が%2つあります</source>
        <translation>The same %1 appears %2 times</translation>
    </message>
    <message>
        <source>色が多すぎます！</source>
        <translation>Too many stickers of one colour!</translation>
    </message>
    <message>
        <source>上面</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>前面</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>右面</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>後面</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>左面</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>下面</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>%1色が多すぎます！</source>
        <translation>Too many %1 stickers!</translation>
    </message>
    <message>
        <source>面の色設定で、同じ色の面があります：%1<byte value="xd"/>
このままでは、その色が10枚以上になるため「配色決定」できません。<byte value="xd"/>
色は塗れますが、読み込むには「設定」→「面の色設定」で<byte value="xd"/>
６つの面をそれぞれ別の色にしてください。</source>
        <translation>In the face colours, two or more faces have the same colour: %1<byte value="xd"/>
As they are, that colour is on 10 stickers or more, so &quot;Done&quot; cannot load the cube.<byte value="xd"/>
You can paint, but to load the cube, give the six faces six different colours<byte value="xd"/>
under &quot;Settings&quot; → &quot;Face colours&quot;.</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1・%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>ファイルが途中で終わっています（%1がありません）</source>
        <translation>The file ends too early (%1 expected)</translation>
    </message>
    <message>
        <source>%1がありません</source>
        <translation>%1 expected</translation>
    </message>
    <message>
        <source>「{」</source>
        <translation>&quot;{&quot;</translation>
    </message>
    <message>
        <source>「[」</source>
        <translation>&quot;[&quot;</translation>
    </message>
    <message>
        <source>「,」か「}」</source>
        <translation>&quot;,&quot; or &quot;}&quot;</translation>
    </message>
    <message>
        <source>「,」か「]」</source>
        <translation>&quot;,&quot; or &quot;]&quot;</translation>
    </message>
    <message>
        <source>「:」</source>
        <translation>&quot;:&quot;</translation>
    </message>
    <message>
        <source>文字列（&quot;...&quot;）</source>
        <translation>a string (&quot;...&quot;)</translation>
    </message>
    <message>
        <source>入れ子が深すぎます</source>
        <translation>Nested too deeply</translation>
    </message>
    <message>
        <source>メンバーの名前（&quot;...&quot;）がありません</source>
        <translation>A member name (&quot;...&quot;) expected</translation>
    </message>
    <message>
        <source>文字列の中に制御文字があります</source>
        <translation>A control character inside a string</translation>
    </message>
    <message>
        <source>\u の後に16進数4桁がありません</source>
        <translation>Four hex digits expected after \u</translation>
    </message>
    <message>
        <source>サロゲートの片方だけがあります</source>
        <translation>Only one half of a surrogate pair</translation>
    </message>
    <message>
        <source>文字列の中に知らないエスケープがあります</source>
        <translation>An unknown escape inside a string</translation>
    </message>
    <message>
        <source>ファイルが途中で終わっています（文字列が閉じていません）</source>
        <translation>The file ends too early (a string is not closed)</translation>
    </message>
    <message>
        <source>整数がありません</source>
        <translation>A whole number expected</translation>
    </message>
    <message>
        <source>数が大きすぎます</source>
        <translation>The number is too large</translation>
    </message>
    <message>
        <source>数の書き方が正しくありません</source>
        <translation>The number is not written correctly</translation>
    </message>
    <message>
        <source>整数でない数があります</source>
        <translation>A number that is not whole</translation>
    </message>
    <message>
        <source>知らない語があります</source>
        <translation>An unknown word</translation>
    </message>
    <message>
        <source>ファイルが途中で終わっています（値がありません）</source>
        <translation>The file ends too early (a value expected)</translation>
    </message>
    <message>
        <source>値がありません</source>
        <translation>A value expected</translation>
    </message>
    <message>
        <source>session%1 の %2 番目の記録: %3</source>
        <translation>session%1, solve %2: %3</translation>
    </message>
    <message>
        <source>%1（その JSON の %2 行 %3 文字目）: %4</source>
        <translation>%1 (line %2, column %3 of that JSON): %4</translation>
    </message>
    <message>
        <source>session%1 は記録の配列です</source>
        <translation>session%1 must be an array of solves</translation>
    </message>
    <message>
        <source>セッションの番号「%1」は 1 以上の整数ではありません</source>
        <translation>The session number &quot;%1&quot; is not a whole number of 1 or more</translation>
    </message>
    <message>
        <source>セッション %1 の説明はオブジェクトです</source>
        <translation>The description of session %1 must be an object</translation>
    </message>
    <message>
        <source>セッション %1 の名前は文字列か数です</source>
        <translation>The name of session %1 must be a string or a number</translation>
    </message>
    <message>
        <source>セッション %1 の説明が二つあります</source>
        <translation>Session %1 is described twice</translation>
    </message>
    <message>
        <source>%1 が二つあります</source>
        <translation>%1 appears twice</translation>
    </message>
    <message>
        <source>記録は [[ペナルティ, ミリ秒], スクランブル, コメント, 日時] の配列です</source>
        <translation>A solve must be an array [[penalty, milliseconds], scramble, comment, date]</translation>
    </message>
    <message>
        <source>記録が空です</source>
        <translation>The solve is empty</translation>
    </message>
    <message>
        <source>記録の最初は [ペナルティ, ミリ秒] です</source>
        <translation>A solve must start with [penalty, milliseconds]</translation>
    </message>
    <message>
        <source>ペナルティがありません</source>
        <translation>The penalty is missing</translation>
    </message>
    <message>
        <source>ペナルティは 0、2000（+2）、-1（DNF）のどれかです</source>
        <translation>The penalty must be 0, 2000 (+2) or -1 (DNF)</translation>
    </message>
    <message>
        <source>ミリ秒がありません</source>
        <translation>The milliseconds are missing</translation>
    </message>
    <message>
        <source>タイムが 0 から 100 日の間にありません</source>
        <translation>The time is not between 0 and 100 days</translation>
    </message>
    <message>
        <source>スクランブルがありません</source>
        <translation>The scramble is missing</translation>
    </message>
    <message>
        <source>スクランブルは文字列です</source>
        <translation>The scramble must be a string</translation>
    </message>
    <message>
        <source>コメントがありません</source>
        <translation>The comment is missing</translation>
    </message>
    <message>
        <source>コメントは文字列です</source>
        <translation>The comment must be a string</translation>
    </message>
    <message>
        <source>日時（1970 年からの秒数）がありません</source>
        <translation>The date (seconds since 1970) is missing</translation>
    </message>
    <message>
        <source>sessionData はセッションの説明のオブジェクトです</source>
        <translation>sessionData must be an object of session descriptions</translation>
    </message>
    <message>
        <source>properties はオブジェクトです</source>
        <translation>properties must be an object</translation>
    </message>
    <message>
        <source>sessionData はセッションの説明です</source>
        <translation>sessionData must hold the session descriptions</translation>
    </message>
    <message>
        <source>余分な文字があります</source>
        <translation>Extra characters</translation>
    </message>
    <message>
        <source>読み込みを中止しました（何も読み込んでいません）</source>
        <translation>The import was stopped (nothing was imported)</translation>
    </message>
    <message>
        <source>UTF-8 でない文字があります</source>
        <translation>A character that is not UTF-8</translation>
    </message>
    <message>
        <source>csTimer の書き出しファイルではありません（「{」で始まっていません）</source>
        <translation>Not a csTimer export file (it does not start with &quot;{&quot;)</translation>
    </message>
    <message>
        <source>csTimer の書き出しファイルではありません（session1 などがありません）</source>
        <translation>Not a csTimer export file (no session1 or the like)</translation>
    </message>
    <message>
        <source>「%1」が普通のファイルでないか、ほかのユーザーのものです。タイムのデータベースを開けません</source>
        <translation>&quot;%1&quot; is not a regular file or belongs to another user. The times database cannot be opened</translation>
    </message>
    <message>
        <source>「%1」を調べられません: %2</source>
        <translation>&quot;%1&quot; cannot be examined: %2</translation>
    </message>
    <message>
        <source>「%1」はありません</source>
        <translation>&quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>「%1」を作れません: %2</source>
        <translation>&quot;%1&quot; cannot be created: %2</translation>
    </message>
    <message>
        <source>「%1」はシンボリックリンクです。タイムのデータベースには使えません</source>
        <translation>&quot;%1&quot; is a symbolic link. It cannot be used as a times database</translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではありません。タイムのデータベースには使えません</source>
        <translation>&quot;%1&quot; is not a regular file. It cannot be used as a times database</translation>
    </message>
    <message>
        <source>「%1」はほかのユーザーのファイルです。タイムのデータベースには使えません</source>
        <translation>&quot;%1&quot; belongs to another user. It cannot be used as a times database</translation>
    </message>
    <message>
        <source>「%1」は空のファイルです。タイムのデータベースではありません</source>
        <translation>&quot;%1&quot; is an empty file, not a times database</translation>
    </message>
    <message>
        <source>「%1」を読めません</source>
        <translation>&quot;%1&quot; cannot be read</translation>
    </message>
    <message>
        <source>「%1」はタイムのデータベースではありません（SQLite のファイルではありません）。ファイルはそのままにしました</source>
        <translation>&quot;%1&quot; is not a times database (not an SQLite file). The file was left as it is</translation>
    </message>
    <message>
        <source>「%1」はタイムのデータベースではありません（ほかのプログラムの SQLite ファイルです）。ファイルはそのままにしました</source>
        <translation>&quot;%1&quot; is not a times database (another program&apos;s SQLite file). The file was left as it is</translation>
    </message>
    <message>
        <source>「%1」はこれより新しい版のプログラムが作ったデータベースです。ファイルはそのままにしました</source>
        <translation>&quot;%1&quot; was made by a newer version of the program. The file was left as it is</translation>
    </message>
    <message>
        <source>SQLite を開けません（Qt の SQLite ドライバー libqt6sql6-sqlite がありません）</source>
        <translation>SQLite cannot be opened (Qt&apos;s SQLite driver libqt6sql6-sqlite is missing)</translation>
    </message>
    <message>
        <source>「%1」を開けません: %2</source>
        <translation>&quot;%1&quot; cannot be opened: %2</translation>
    </message>
    <message>
        <source>「%1」にデータベースを作れません: %2</source>
        <translation>No database can be made in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>「%1」のタイムのデータベースは壊れています。ファイルはそのままにしました（%2）</source>
        <translation>The times database in &quot;%1&quot; is damaged. The file was left as it is (%2)</translation>
    </message>
    <message>
        <source>「%1」に書けません: %2</source>
        <translation>&quot;%1&quot; cannot be written: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>セッションを読めません</source>
        <translation>The sessions cannot be read</translation>
    </message>
    <message>
        <source>セッションを作れません</source>
        <translation>The session cannot be made</translation>
    </message>
    <message>
        <source>セッションの名前を変えられません</source>
        <translation>The session cannot be renamed</translation>
    </message>
    <message>
        <source>セッションを消せません</source>
        <translation>The session cannot be deleted</translation>
    </message>
    <message>
        <source>記録を読めません</source>
        <translation>The solves cannot be read</translation>
    </message>
    <message>
        <source>記録を書けません</source>
        <translation>The solve cannot be written</translation>
    </message>
    <message>
        <source>ペナルティを変えられません</source>
        <translation>The penalty cannot be changed</translation>
    </message>
    <message>
        <source>コメントを変えられません</source>
        <translation>The comment cannot be changed</translation>
    </message>
    <message>
        <source>記録を消せません</source>
        <translation>The solve cannot be deleted</translation>
    </message>
    <message>
        <source>記録を移せません</source>
        <translation>The solve cannot be moved</translation>
    </message>
    <message>
        <source>読み込めません（何も読み込んでいません）</source>
        <translation>The import failed (nothing was imported)</translation>
    </message>
    <message>
        <source>セッション「%1」はありません（あるのは %2）</source>
        <translation>There is no session &quot;%1&quot; (there are: %2)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>「%1」という名前のセッションが %2 つあります</source>
        <translation>%2 sessions are named &quot;%1&quot;</translation>
    </message>
    <message>
        <source>セッションが %1 つあります。--session で一つ選んでください</source>
        <translation>There are %1 sessions. Choose one with --session</translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではありません</source>
        <translation>&quot;%1&quot; is not a regular file</translation>
    </message>
    <message>
        <source>%1: %2 行 %3 文字目: %4（何も読み込んでいません）</source>
        <translation>%1: line %2, column %3: %4 (nothing was imported)</translation>
    </message>
    <message>
        <source>一時フォルダーを作れません</source>
        <translation>No temporary folder can be made</translation>
    </message>
    <message>
        <source>一時ファイルを書けません</source>
        <translation>The temporary file cannot be written</translation>
    </message>
    <message>
        <source>読み込みに失敗しました: %1</source>
        <translation>The import failed: %1</translation>
    </message>
    <message>
        <source>データベースを開けません</source>
        <translation>The database cannot be opened</translation>
    </message>
    <message>
        <source>記録の数が合いません</source>
        <translation>The number of solves does not match</translation>
    </message>
    <message>
        <source>「%1」は大きすぎます（%2 MB まで。何も読み込んでいません）</source>
        <translation>&quot;%1&quot; is too large (%2 MB at most; nothing was imported)</translation>
    </message>
    <message>
        <source>標準出力に書けませんでした。出力は途中までです</source>
        <translation>Could not write to standard output; the output is incomplete</translation>
    </message>
    <message>
        <source>「%1」はタイムのデータベースではありません（%2）。ファイルはそのままにしました</source>
        <translation>&quot;%1&quot; is not a times database (%2). The file was left as it is</translation>
    </message>
    <message>
        <source>%1: %2。それまでの記録はそのままです</source>
        <translation>%1: %2. Everything kept before is still there</translation>
    </message>
    <message>
        <source>ほかのプログラムがデータベースに書き込み中です（ロックされています）</source>
        <translation>another program is writing to the database (it is locked)</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>読み取り専用です（書き込みが許されていません）</source>
        <translation>it is read-only (writing is not allowed)</translation>
    </message>
    <message>
        <source>ディスクの読み書きに失敗しました</source>
        <translation>the disk could not be read or written</translation>
    </message>
    <message>
        <source>もうありません</source>
        <translation>it is no longer there</translation>
    </message>
    <message>
        <source>%1「%2」が欠けています</source>
        <translation>%1 &quot;%2&quot; is missing</translation>
    </message>
    <message>
        <source>%1「%2」の形が違います</source>
        <translation>%1 &quot;%2&quot; differs from this program&apos;s</translation>
    </message>
    <message>
        <source>このプログラムのものでない%1「%2」があります</source>
        <translation>%1 &quot;%2&quot; is not this program&apos;s</translation>
    </message>
    <message>
        <source>表</source>
        <translation>table</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>index</translation>
    </message>
    <message>
        <source>トリガー</source>
        <translation>trigger</translation>
    </message>
    <message>
        <source>ビュー</source>
        <translation>view</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>データフォルダ「%1」を使えないため、起動できません。

同じ名前のファイルがあるか、フォルダを作る・書き込む権限がありません。設定ファイル RCUBE.INI と状態ファイルはこのフォルダに保存されます。ファイルを移すか名前を変えてから、もう一度起動してください。</source>
        <translation>The program cannot start: the data folder &quot;%1&quot; cannot be used.

A file of the same name is in the way, or there is no permission to make or write the folder. The settings file RCUBE.INI and the state file are kept in this folder. Move or rename the file, then start the program again.</translation>
    </message>
</context>
<context>
    <name>tavio::solver</name>
    <message>
        <source>色の配置が正しくありません。</source>
        <translation>The colours are not arranged as on a real cube.</translation>
    </message>
</context>
<context>
    <name>tavio::support::Run</name>
    <message>
        <source>完全１面ができました。逆さまにして中段を揃えます。</source>
        <translation>The first face is complete. Turn the cube over and solve the middle layer.</translation>
    </message>
    <message>
        <source>まず上段のエッジキューブを移動し、完全クロスにします。</source>
        <translation>First move the top edges to make a full cross.</translation>
    </message>
    <message>
        <source>上段に完全クロスができたので、コーナーキューブを揃えます。</source>
        <translation>The full cross is done, so now the corners.</translation>
    </message>
    <message>
        <source>中段を揃えます。</source>
        <translation>Now the middle layer.</translation>
    </message>
    <message>
        <source>下段と中段が揃いました。上段の二面体をクロスにします。</source>
        <translation>The first two layers are done. Now make the top cross with the edges.</translation>
    </message>
    <message>
        <source>上段にクロスができました。上段のコーナーキューブの色を揃えます。</source>
        <translation>The top cross is done. Now orient the top corners.</translation>
    </message>
    <message>
        <source>上段の一面の色は揃いました。コーナーキューブの位置を変えます。</source>
        <translation>The top face is one colour. Now move the corners.</translation>
    </message>
    <message>
        <source>最後に上段のエッジキューブを移動します。</source>
        <translation>Last, move the top edges.</translation>
    </message>
    <message>
        <source>六面が完成しました。</source>
        <translation>The cube is solved.</translation>
    </message>
</context>
<context>
    <name>tavio::ui::ChallengeMode</name>
    <message>
        <source>チャレンジモードを開始します。よろしいですか？</source>
        <translation>Start the challenge mode?</translation>
    </message>
    <message>
        <source>正解です。次へ進みます。 </source>
        <translation>Correct! On to the next problem. </translation>
    </message>
    <message>
        <source>残念です。もう一度挑戦してください。 </source>
        <translation>Not this time. Try again. </translation>
    </message>
    <message>
        <source>これ以上問題がありません。 <byte value="xd"/>
キューブマスターです。</source>
        <translation>There are no more problems. <byte value="xd"/>
You are a cube master.</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>まだ選べないレベルです。</source>
        <translation>You cannot choose this level yet.</translation>
    </message>
    <message>
        <source>問題レベルを１問目に戻します。</source>
        <translation>The level goes back to problem 1.</translation>
    </message>
</context>
<context>
    <name>tavio::ui::ColourInputWindow</name>
    <message>
        <source>この配色でよいですか？</source>
        <translation>Use these colours?</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>配色の確認</source>
        <translation>Colour check</translation>
    </message>
    <message>
        <source>このまま読み込みますか？</source>
        <translation>Load the cube as painted?</translation>
    </message>
    <message>
        <source>このまま読み込む</source>
        <translation>Load as painted</translation>
    </message>
    <message>
        <source>戻って塗り直す</source>
        <translation>Go back and repaint</translation>
    </message>
    <message>
        <source>塗った色は取り消され、キューブは変わりません。
色入力を閉じますか？</source>
        <translation>The painted colours are dropped and the cube stays as it is.
Close the colour input?</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>塗り続ける</source>
        <translation>Keep painting</translation>
    </message>
    <message>
        <source>上面</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>前面</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>右面</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>下面</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>後面</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>左面</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>色入力</source>
        <translation>Colour input</translation>
    </message>
    <message>
        <source>表側</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>裏側</source>
        <translation>Back view</translation>
    </message>
    <message>
        <source>選択した色：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>色を選択し、面をクリックしてください</source>
        <translation>Choose a colour, then click the stickers</translation>
    </message>
    <message>
        <source>配色決定</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>初期色</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>塗る色：%1</source>
        <translation>Paint with %1</translation>
    </message>
    <message>
        <source>塗る色 %1</source>
        <translation>Paint colour %1</translation>
    </message>
    <message>
        <source>キューブの展開図</source>
        <translation>The cube&apos;s stickers</translation>
    </message>
    <message>
        <source>ステッカーをクリックすると、選んだ色で塗ります</source>
        <translation>Click a sticker to paint it with the chosen colour</translation>
    </message>
    <message>
        <source><byte value="xd"/>
（面の色設定で同じ色の面があります：%1）</source>
        <translation><byte value="xd"/>
(Under Face colours some faces share a colour: %1)</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>tavio::ui::FaceColourDialog</name>
    <message>
        <source>上面</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>前面</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>右面</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>後面</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>左面</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>下面</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>１</source>
        <translation>1</translation>
    </message>
    <message>
        <source>２</source>
        <translation>2</translation>
    </message>
    <message>
        <source>３</source>
        <translation>3</translation>
    </message>
    <message>
        <source>４</source>
        <translation>4</translation>
    </message>
    <message>
        <source>５</source>
        <translation>5</translation>
    </message>
    <message>
        <source>６</source>
        <translation>6</translation>
    </message>
    <message>
        <source>面の色設定</source>
        <translation>Face colours</translation>
    </message>
    <message>
        <source>決定(&amp;K)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>初期値&amp;S)</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>数値が不正です。</source>
        <translation>A number is not valid (1 to 6).</translation>
    </message>
    <message>
        <source>注意！</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>%1の色番号（1～6）</source>
        <translation>Colour number of %1 (1 to 6)</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>tavio::ui::HistoryWindow</name>
    <message>
        <source>回転式履歴333</source>
        <translation>Move history 333</translation>
    </message>
    <message>
        <source>式</source>
        <translation>Alg</translation>
    </message>
    <message>
        <source>式入力</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>履歴クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>TAVIO記法</source>
        <translation>TAVIO notation</translation>
    </message>
    <message>
        <source>一般記法</source>
        <translation>Common notation</translation>
    </message>
    <message>
        <source>一般記法でコピー</source>
        <translation>Copy as common</translation>
    </message>
    <message>
        <source>式の入力欄</source>
        <translation>Formula to enter</translation>
    </message>
    <message>
        <source>回転式の履歴</source>
        <translation>Move history</translation>
    </message>
</context>
<context>
    <name>tavio::ui::KeyMapDialog</name>
    <message>
        <source>U&#x3000;上面</source>
        <translation>U  Up face</translation>
    </message>
    <message>
        <source>R&#x3000;右面</source>
        <translation>R  Right face</translation>
    </message>
    <message>
        <source>F&#x3000;前面</source>
        <translation>F  Front face</translation>
    </message>
    <message>
        <source>D&#x3000;下面</source>
        <translation>D  Down face</translation>
    </message>
    <message>
        <source>B&#x3000;後面</source>
        <translation>B  Back face</translation>
    </message>
    <message>
        <source>L&#x3000;左面</source>
        <translation>L  Left face</translation>
    </message>
    <message>
        <source>f&#x3000;前中面</source>
        <translation>f  S slice (like F)</translation>
    </message>
    <message>
        <source>r&#x3000;右中面</source>
        <translation>r  M slice (like R)</translation>
    </message>
    <message>
        <source>u&#x3000;横中面</source>
        <translation>u  E slice (like U)</translation>
    </message>
    <message>
        <source>X&#x3000;持ち変え（上面の向き）</source>
        <translation>X  Whole cube (like U)</translation>
    </message>
    <message>
        <source>Y&#x3000;持ち変え（前面の向き）</source>
        <translation>Y  Whole cube (like F)</translation>
    </message>
    <message>
        <source>Z&#x3000;持ち変え（右面の向き）</source>
        <translation>Z  Whole cube (like R)</translation>
    </message>
    <message>
        <source>（なし）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>キー配列</source>
        <translation>Key map</translation>
    </message>
    <message>
        <source>一般記法 ＋ / －</source>
        <translation>Common + / -</translation>
    </message>
    <message>
        <source>＋のキー</source>
        <translation>Key for +</translation>
    </message>
    <message>
        <source>－のキー</source>
        <translation>Key for -</translation>
    </message>
    <message>
        <source>キーの欄をダブルクリックして、新しいキーを押してください。Delete でキーなし、Esc でやめます。
Ctrl+Z は「１手戻す」です（変えられません）。文字の入力欄にいる間、キーでは回りません。</source>
        <translation>Double-click a key cell, then press the new key. Delete leaves the move without a key, Esc cancels.
Ctrl+Z is &quot;Undo&quot; (it cannot be changed). While a text box has the focus, keys do not turn the cube.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>「%1」のキーにしました。</source>
        <translation>The keys are now those of &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>キーを押してください…</source>
        <translation>Press a key...</translation>
    </message>
    <message>
        <source>%1 のキーを押してください。</source>
        <translation>Press the key for %1.</translation>
    </message>
    <message>
        <source>%1 はキーなしにしました。</source>
        <translation>%1 has no key now.</translation>
    </message>
    <message>
        <source>Ctrl+Z は「１手戻す」に使うので、動きには使えません。</source>
        <translation>Ctrl+Z is &quot;Undo&quot; and cannot turn the cube.</translation>
    </message>
    <message>
        <source>「%1」を %2 から %3 へ移しました。%2 はキーなしです。</source>
        <translation>&quot;%1&quot; moved from %2 to %3. %2 has no key now.</translation>
    </message>
    <message>
        <source>%1 のキーは「%2」です。</source>
        <translation>The key for %1 is &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>スピード配列（ホームポジション）</source>
        <translation>Speed map (home rows)</translation>
    </message>
    <message>
        <source>記号配列（記号のキー、Shift で－）</source>
        <translation>Letter map (the move&apos;s letter, Shift for -)</translation>
    </message>
    <message>
        <source>動きとキーの表</source>
        <translation>Moves and their keys</translation>
    </message>
</context>
<context>
    <name>tavio::ui::MainWindow</name>
    <message>
        <source>上面</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>右面</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>前面</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>後面</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>左面</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>下面</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>前中面</source>
        <translation>S slice</translation>
    </message>
    <message>
        <source>右中面</source>
        <translation>M slice</translation>
    </message>
    <message>
        <source>横中面</source>
        <translation>E slice</translation>
    </message>
    <message>
        <source>左へ</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右へ</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>右下へ</source>
        <translation>Down-R</translation>
    </message>
    <message>
        <source>左上へ</source>
        <translation>Up-L</translation>
    </message>
    <message>
        <source>右上へ</source>
        <translation>Up-R</translation>
    </message>
    <message>
        <source>左下へ</source>
        <translation>Down-L</translation>
    </message>
    <message>
        <source>解法１</source>
        <translation>Method 1</translation>
    </message>
    <message>
        <source>解法２</source>
        <translation>Method 2</translation>
    </message>
    <message>
        <source>解法３</source>
        <translation>Method 3</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ</source>
        <translation>File</translation>
    </message>
    <message>
        <source>読み出し</source>
        <translation>Load state</translation>
    </message>
    <message>
        <source>状態保存</source>
        <translation>Save state</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>回転スピード</source>
        <translation>Turn speed</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>言語 / Language</source>
        <translation>言語 / Language</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>TAVIOについて</source>
        <translation>TAVIO help</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>ON/OFF</source>
        <translation>ON/OFF</translation>
    </message>
    <message>
        <source>タイマー</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>手数</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>回転式表示</source>
        <translation>Show history</translation>
    </message>
    <message>
        <source>１手戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>崩す</source>
        <translation>Scramble</translation>
    </message>
    <message>
        <source>終了(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>自動解法</source>
        <translation>Auto solve</translation>
    </message>
    <message>
        <source>手順ごとに確認</source>
        <translation>Confirm each step</translation>
    </message>
    <message>
        <source>停止／再開</source>
        <translation>Pause/Resume</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>  面の持ち変え </source>
        <translation>  Rotate cube </translation>
    </message>
    <message>
        <source>注意！</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>キー操作と記法の設定を TAVIO_keys.ini に保存できませんでした。<byte value="xd"/>
この設定はプログラムを終えるまで有効です。</source>
        <translation>The key map and the notation could not be saved to TAVIO_keys.ini.<byte value="xd"/>
They stay in use until the program ends.</translation>
    </message>
    <message>
        <source>言語の設定は、次にプログラムを起動したときから有効になります。<byte value="xd"/>
The language you chose is used from the next start of the program.</source>
        <translation>言語の設定は、次にプログラムを起動したときから有効になります。<byte value="xd"/>
The language you chose is used from the next start of the program.</translation>
    </message>
    <message>
        <source>設定を RCUBE.INI に保存できませんでした。<byte value="xd"/>
このフォルダーには書き込めません。</source>
        <translation>The settings could not be saved to RCUBE.INI.<byte value="xd"/>
This folder cannot be written to.</translation>
    </message>
    <message>
        <source>いまのモード</source>
        <translation>The mode the program is in</translation>
    </message>
    <message>
        <source>ストップウォッチの秒数</source>
        <translation>Seconds on the stopwatch</translation>
    </message>
    <message>
        <source>ストップウォッチが動いている間の手数</source>
        <translation>Moves made while the stopwatch runs</translation>
    </message>
    <message>
        <source>%1を半回転（%2）</source>
        <translation>%1: half turn (%2)</translation>
    </message>
    <message>
        <source>%1を時計回り（%2）</source>
        <translation>%1: clockwise (%2)</translation>
    </message>
    <message>
        <source>%1を反時計回り（%2）</source>
        <translation>%1: counterclockwise (%2)</translation>
    </message>
    <message>
        <source>キューブ全体を半回転（%1）</source>
        <translation>Whole cube: half turn (%1)</translation>
    </message>
    <message>
        <source>キューブ全体を%1（%2）</source>
        <translation>Whole cube: %1 (%2)</translation>
    </message>
    <message>
        <source>上面のゾーン %1：%2</source>
        <translation>Up face zone %1: %2</translation>
    </message>
    <message>
        <source>右面のゾーン %1：%2</source>
        <translation>Right face zone %1: %2</translation>
    </message>
    <message>
        <source>前面のゾーン %1：%2</source>
        <translation>Front face zone %1: %2</translation>
    </message>
    <message>
        <source>持ち変えゾーン %1：%2</source>
        <translation>Rotation zone %1: %2</translation>
    </message>
</context>
<context>
    <name>tavio::ui::MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tavio::ui::Puzzlefm</name>
    <message>
        <source>チャレンジモード</source>
        <translation>Challenge mode</translation>
    </message>
    <message>
        <source>レベルのクリア</source>
        <translation>Reset level</translation>
    </message>
    <message>
        <source>初級</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>現在のレベル</source>
        <translation>Level reached</translation>
    </message>
    <message>
        <source>問題</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>手数</source>
        <translation>In</translation>
    </message>
    <message>
        <source>手以下で</source>
        <translation>moves or less</translation>
    </message>
    <message>
        <source>入力した式</source>
        <translation>Your moves</translation>
    </message>
    <message>
        <source>式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>No. 選択</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>判定する</source>
        <translation>Judge</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>問題の選択</source>
        <translation>Choose a problem</translation>
    </message>
</context>
<context>
    <name>tavio::ui::ShortestSolveMode</name>
    <message>
        <source>最短 %1 手で解きました。</source>
        <translation>Solved in the fewest moves: %1.</translation>
    </message>
    <message>
        <source>%1 手で解きました。<byte value="xd"/>
（これより短い手順は見つかりませんでしたが、最短かどうかは確かめきれていません。）</source>
        <translation>Solved in %1 moves.<byte value="xd"/>
(No shorter solution was found, but it is not proven to be the shortest.)</translation>
    </message>
    <message>
        <source>探すのを中止しました。<byte value="xd"/>
それまでに見つかった %1 手の手順で解きますか？</source>
        <translation>The search was stopped.<byte value="xd"/>
Solve with the %1-move solution found so far?</translation>
    </message>
    <message>
        <source>  %1 手…</source>
        <translation>  %1 moves...</translation>
    </message>
</context>
<context>
    <name>tavio::ui::SolvesModel</name>
    <message>
        <source>タイム</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
</context>
<context>
    <name>tavio::ui::SupportWindow</name>
    <message>
        <source>６面完成支援</source>
        <translation>Solving support</translation>
    </message>
    <message>
        <source>次の式の通り回してください</source>
        <translation>Turn the cube by this formula</translation>
    </message>
    <message>
        <source>記号</source>
        <translation>Alg</translation>
    </message>
    <message>
        <source>図式</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>入力した式</source>
        <translation>Your moves</translation>
    </message>
    <message>
        <source>次の式</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>任せる</source>
        <translation>Do it</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>いまの段階</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>次に回す式</source>
        <translation>Formula to turn</translation>
    </message>
    <message>
        <source>図 %1：なし</source>
        <translation>Picture %1: none</translation>
    </message>
    <message>
        <source>図 %1：%2</source>
        <translation>Picture %1: %2</translation>
    </message>
</context>
<context>
    <name>tavio::ui::TimerGraphs</name>
    <message>
        <source>タイムの推移</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>タイム</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>ソルブ</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>ヒストグラム</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>ソルブ数</source>
        <translation>Solves</translation>
    </message>
    <message>
        <source>秒（各区間の始まり）</source>
        <translation>Seconds (start of each bin)</translation>
    </message>
    <message>
        <source>DNF はタイムがないため、線にもヒストグラムにも入りません。</source>
        <translation>A DNF has no time, so it is in neither the lines nor the histogram.</translation>
    </message>
    <message>
        <source>DNF %1 回はタイムがないため、線にもヒストグラムにも入れていません（DNF を含む ao5・ao12 も同じです）。</source>
        <translation>%1 DNF solve(s) have no time: they are left out of the lines and the histogram (as are the ao5 and ao12 that include a DNF).</translation>
    </message>
    <message>
        <source>ソルブが多いので、線は %1 回ごとの最速と最遅を結んでいます。</source>
        <translation> With this many solves, the lines join the fastest and slowest of every %1 solves.</translation>
    </message>
    <message>
        <source>グラフ</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>グラフを描く部品 %1 が見つからないか読み込めないため、グラフを表示できません。</source>
        <translation>The graphs cannot be shown: their drawing module %1 is missing or does not load.</translation>
    </message>
</context>
<context>
    <name>tavio::ui::TimerWindow</name>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>セッション %1</source>
        <translation>Session %1</translation>
    </message>
    <message>
        <source>スクランブル</source>
        <translation>Scramble</translation>
    </message>
    <message>
        <source>画面のキューブに適用</source>
        <translation>Apply to the screen cube</translation>
    </message>
    <message>
        <source>次のスクランブル</source>
        <translation>Next scramble</translation>
    </message>
    <message>
        <source>インスペクション（15秒）</source>
        <translation>Inspection (15 s)</translation>
    </message>
    <message>
        <source>画面のキューブで解く</source>
        <translation>Solve on the screen cube</translation>
    </message>
    <message>
        <source>スクランブルを画面のキューブに適用し、最初の回転でスタート、そろったらストップします</source>
        <translation>Applies the scramble to the screen cube; the first turn starts the timer and solving the cube stops it</translation>
    </message>
    <message>
        <source>タイム</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>スペースキーを 0.3 秒押して離すとスタート、どのキーでもストップ</source>
        <translation>Hold the space bar for 0.3 s and release to start; any key stops</translation>
    </message>
    <message>
        <source>セッション</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <source>名前変更</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>ソルブの一覧</source>
        <translation>Solves</translation>
    </message>
    <message>
        <source>直前のソルブのペナルティ</source>
        <translation>Penalty of the last solve</translation>
    </message>
    <message>
        <source>タイムと平均</source>
        <translation>Times and averages</translation>
    </message>
    <message>
        <source>現在</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>ベスト</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>平均をクリックすると、その平均のソルブを表示します</source>
        <translation>Click an average to see its solves</translation>
    </message>
    <message>
        <source>別のセッションへ移動</source>
        <translation>Move to another session</translation>
    </message>
    <message>
        <source>一覧で選んだソルブ（選んでいなければ直前のソルブ）を移します</source>
        <translation>Moves the solve selected in the list (the last solve if none is selected)</translation>
    </message>
    <message>
        <source>平均の内訳</source>
        <translation>Average details</translation>
    </message>
    <message>
        <source>（ ）は平均から除いたソルブです。</source>
        <translation>Solves in ( ) are left out of the average.</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ベスト %1</source>
        <translation>Best %1</translation>
    </message>
    <message>
        <source>現在の %1</source>
        <translation>Current %1</translation>
    </message>
    <message>
        <source>%1: まだありません（ソルブが %2 回に足りません）</source>
        <translation>%1: none yet (fewer than %2 solves)</translation>
    </message>
    <message>
        <source>%1 = %2（No. %3〜%4）</source>
        <translation>%1 = %2 (No. %3–%4)</translation>
    </message>
    <message>
        <source>（スクランブルを作れませんでした）</source>
        <translation>(No scramble could be made)</translation>
    </message>
    <message>
        <source>8秒</source>
        <translation>8 seconds</translation>
    </message>
    <message>
        <source>12秒</source>
        <translation>12 seconds</translation>
    </message>
    <message>
        <source>%1 手・%2 TPS</source>
        <translation>%1 moves, %2 TPS</translation>
    </message>
    <message>
        <source>セッション名:</source>
        <translation>Session name:</translation>
    </message>
    <message>
        <source>新しいセッション</source>
        <translation>New session</translation>
    </message>
    <message>
        <source>セッション名の変更</source>
        <translation>Rename session</translation>
    </message>
    <message>
        <source>セッション「%1」とそのソルブをすべて削除しますか？</source>
        <translation>Delete the session &quot;%1&quot; and all its solves?</translation>
    </message>
    <message>
        <source>移す先のセッションがありません。先に「新規」で作ってください。</source>
        <translation>There is no other session to move to. Make one with &quot;New&quot; first.</translation>
    </message>
    <message>
        <source>ソルブの移動</source>
        <translation>Move solve</translation>
    </message>
    <message>
        <source>移す先のセッション</source>
        <translation>Session to move to</translation>
    </message>
    <message>
        <source>移動</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No. %1（%2）を移すセッション:</source>
        <translation>Move No. %1 (%2) to the session:</translation>
    </message>
    <message>
        <source>タイム計測</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>csTimer のファイル（すべてのセッション）…</source>
        <translation>csTimer file (all sessions)…</translation>
    </message>
    <message>
        <source>csTimer のファイル（表示中のセッション）…</source>
        <translation>csTimer file (this session)…</translation>
    </message>
    <message>
        <source>CSV（すべてのセッション）…</source>
        <translation>CSV (all sessions)…</translation>
    </message>
    <message>
        <source>CSV（表示中のセッション）…</source>
        <translation>CSV (this session)…</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>コメント…</source>
        <translation>Comment…</translation>
    </message>
    <message>
        <source>一覧で選んだソルブ（選んでいなければ直前のソルブ）のコメントを書きます（F2）</source>
        <translation>Writes the comment of the solve selected in the list (the last solve when none is) (F2)</translation>
    </message>
    <message>
        <source>読み込み…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>csTimer の書き出しファイルを新しいセッションとして読み込みます</source>
        <translation>Reads a csTimer export file as new sessions</translation>
    </message>
    <message>
        <source>書き出し…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>csTimer のファイルか CSV の表に書き出します</source>
        <translation>Writes a csTimer file or a CSV table</translation>
    </message>
    <message>
        <source>読み込む csTimer のファイル</source>
        <translation>csTimer file to import</translation>
    </message>
    <message>
        <source>書き出すファイル</source>
        <translation>File to export to</translation>
    </message>
    <message>
        <source>csTimer の書き出しファイル (*.txt *.json)</source>
        <translation>csTimer export files (*.txt *.json)</translation>
    </message>
    <message>
        <source>すべてのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>CSV の表 (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>「%1」はありません。</source>
        <translation>&quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではありません。</source>
        <translation>&quot;%1&quot; is not a regular file.</translation>
    </message>
    <message>
        <source>「%1」を読めません。</source>
        <translation>&quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>「%1」は大きすぎます。</source>
        <translation>&quot;%1&quot; is too large.</translation>
    </message>
    <message>
        <source>何も読み込んでいません。</source>
        <translation>Nothing has been imported.</translation>
    </message>
    <message>
        <source>「%1」の %2 行 %3 文字目: %4</source>
        <translation>&quot;%1&quot;, line %2, character %3: %4</translation>
    </message>
    <message>
        <source>「%1」から %2 セッション（ソルブ %3 回）を読み込みました。</source>
        <translation>Imported %2 session(s) (%3 solves) from &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>記録を読めません。</source>
        <translation>The solves cannot be read.</translation>
    </message>
    <message>
        <source>%1 セッション（ソルブ %2 回）を「%3」に書き出しました。</source>
        <translation>Exported %1 session(s) (%2 solves) to &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>「%1」は普通のファイルではないので、書き出していません。</source>
        <translation>&quot;%1&quot; is not a regular file, so nothing has been exported.</translation>
    </message>
    <message>
        <source>「%1」はほかのユーザーのファイルなので、書き出していません。</source>
        <translation>&quot;%1&quot; belongs to another user, so nothing has been exported.</translation>
    </message>
    <message>
        <source>「%1」に書き出せません。</source>
        <translation>Cannot write to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>読み込みの進み具合</source>
        <translation>Import progress</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>読み込みをやめます。何も読み込みません</source>
        <translation>Stops the import; nothing is imported</translation>
    </message>
    <message>
        <source>「%1」を読んでいます…</source>
        <translation>Reading &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>「%1」のソルブを読み取っています…</source>
        <translation>Reading the solves in &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>セッションを追加しています…</source>
        <translation>Adding the sessions…</translation>
    </message>
    <message>
        <source>中止しています…</source>
        <translation>Cancelling…</translation>
    </message>
</context>
<context>
    <name>tavio::view::SpeedDialog</name>
    <message>
        <source>動作表示の設定</source>
        <translation>Turn animation</translation>
    </message>
    <message>
        <source>回転動作のスピード</source>
        <translation>Speed of the turns</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>遅い</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>動作表示なし</source>
        <translation>No animation</translation>
    </message>
    <message>
        <source>とても遅い</source>
        <translation>Very slow</translation>
    </message>
    <message>
        <source>とても速い</source>
        <translation>Very fast</translation>
    </message>
</context>
</TS>
