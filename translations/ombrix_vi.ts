<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>trên</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>trên phải</translation>
    </message>
    <message>
        <source>right</source>
        <translation>phải</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>dưới phải</translation>
    </message>
    <message>
        <source>down</source>
        <translation>dưới</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>dưới trái</translation>
    </message>
    <message>
        <source>left</source>
        <translation>trái</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>trên trái</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>xanh lam</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>vàng</translation>
    </message>
    <message>
        <source>red</source>
        <translation>đỏ</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>hết giờ</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 ô phía trên</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 ô phía dưới</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 ô bên trái</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 ô bên phải</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>ngay trên ô của cô</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>còn 1 virus</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>còn %1 virus</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>virus gần nhất: %1; %2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>liên kết đáp xuống ô bị nhiễm</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>liên kết đáp xuống một virus</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>cô bước vào ô bị nhiễm</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>cô bước vào một virus</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>một virus bắt được cô khi đang chờ</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>một virus đã tới chỗ cô</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>còn 1 lần kết nối lại</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>còn %1 lần kết nối lại</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>Tansy</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>virus</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>ô bị nhiễm</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>hàng %1, cột %2</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>Không có ván nào đang chơi: F2 bắt đầu ván mới</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>Không thể đi tới đó</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Đã đi về phía %1</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>Đang chờ đến khi trang kết thúc</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Đã tạm dừng</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>Liên kết bị từ chối: hết giờ</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>Đã liên kết tới %1</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>Tăng lực chưa có</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>Phím này không có lệnh nào</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>Một virus chết trên ô bị nhiễm</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>%1 virus chết trên ô bị nhiễm</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>Điểm %L1, tăng %L2</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>Thêm một lần kết nối lại</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>Đã dọn sạch trang %1</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>Tansy đã chết: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Trò chơi kết thúc</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Ván mới</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>Trang mới: Tansy ở %1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>Độ trễ mạng hết giờ: không thể liên kết nữa trên trang này</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>Độ trễ mạng %1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>Tansy ở %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>trên</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>dưới</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>ở rìa: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>không có virus</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>virus %1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>ô bị nhiễm cạnh cô: %1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 ở cột %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Hàng %1: %2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%1 ở hàng %2</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Cột %1: %2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>Điểm %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>trang đã dọn sạch %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>không còn lần kết nối lại nào</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>không có độ trễ mạng ở mức Dễ</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>độ trễ mạng %1, %2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>độ khó %1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>màu xanh lam</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>màu đỏ: số virus nhiều nhất mà một trang chứa được</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>đen: hết giờ</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>mức đỏ</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>mức vàng</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>mức xanh lam</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>không trễ</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>hàng %1 cột %2</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>gần nhất %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bị chặn</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Đang chờ</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>Liên kết bị từ chối, hết giờ</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Liên kết tới %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>Không có tăng lực</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>Không có lệnh</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>đâm nhau %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>virus chết</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>%1 virus chết</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>thêm lần kết nối lại</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>dọn sạch trang %1</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>chết, %1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>trò chơi kết thúc</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>ván mới</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>trang mới, %1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>độ trễ hết giờ</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>độ trễ %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>%1 virus đâm nhau: %2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>rìa trên</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>rìa dưới</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>rìa trái</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>rìa phải</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>%1 virus: %2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>không có ô bị nhiễm</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>%1 ô bị nhiễm: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The keypad plays with Num Lock on; with Num Lock off the screen reader&apos;s desktop layout takes it. F1 has the details</source>
        <translation type="vanished">Bàn phím số điều khiển trò chơi khi bật Num Lock; khi tắt, bố cục desktop của trình đọc màn hình sẽ chiếm lấy nó. Xem chi tiết ở F1</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>rìa, %1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>Đọc ngắn gọn</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>Đọc bình thường</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>Đọc đầy đủ</translation>
    </message>
    <message>
        <source>With the screen reader&apos;s desktop layout the keypad is the screen reader&apos;s, Num Lock on or off: play on the digit keys above the letters. F1 has the details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: ombrix [--help | --version]

Ombrix is a turn-based game played with the keyboard: steer Tansy the
mouse across the site and make the viruses that chase her crash into
each other.

Without options it opens the game window. The game keeps its options,
webmaster lists and debug log in ${XDG_DATA_HOME:-~/.local/share}/ombrix.

  -h, --help     show this help and exit
  -V, --version  show the version and exit

Qt&apos;s own options, such as -platform, are accepted too.
F1 in the game opens the full help; see also ombrix(6).
</source>
        <translation>Cách dùng: ombrix [--help | --version]

Ombrix là trò chơi theo lượt, chơi bằng bàn phím: dẫn cô chuột Tansy
đi khắp trang và khiến những virus đuổi theo cô đâm vào nhau.

Không có tùy chọn, lệnh này mở cửa sổ trò chơi. Trò chơi lưu tùy chọn,
bảng webmaster và nhật ký gỡ lỗi trong ${XDG_DATA_HOME:-~/.local/share}/ombrix.

  -h, --help     hiện trợ giúp này rồi thoát
  -V, --version  hiện phiên bản rồi thoát

Các tùy chọn riêng của Qt, như -platform, cũng được chấp nhận.
F1 trong trò chơi mở trợ giúp đầy đủ; xem thêm ombrix(6).
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix: không mở được màn hình hiển thị %1 để hiện trò chơi
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix: không có màn hình hiển thị để hiện trò chơi: chưa đặt DISPLAY
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix: không có màn hình hiển thị để hiện trò chơi: chưa đặt cả DISPLAY lẫn WAYLAND_DISPLAY
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>không phải tệp thường (mà là thư mục, thiết bị, pipe hoặc socket); tệp được để nguyên</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>lớn hơn 64 MB, lớn hơn mọi tệp của trò chơi; tệp được để nguyên</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>Ombrix đang chạy từ thư mục này (tiến trình %1).  Hãy đóng nó trước khi chạy bản khác.</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>Ombrix đang chạy từ thư mục này.  Hãy đóng nó trước khi chạy bản khác.</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, hàng %2, cột %3</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Bản đồ</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>cột %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>hàng %1</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>hết giờ</translation>
    </message>
    <message>
        <source>red</source>
        <translation>đỏ</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>vàng</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>xanh lam</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>Độ trễ mạng</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>mức %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>trống</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>virus</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>ô bị nhiễm</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>Tansy đã chết</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>Tansy</translation>
    </message>
</context>
<context>
    <name>frmCommandList</name>
    <message>
        <source>Number Pad (Default)</source>
        <translation>Bàn phím số (Mặc định)</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>Bàn phím trái</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>Bàn phím phải</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>Kiểu cổ điển (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>(Tạm thời)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Link:  </source>
        <translation>Liên kết:  </translation>
    </message>
    <message>
        <source>Select or type a key to randomly link to another server</source>
        <translation>Chọn hoặc gõ một phím để liên kết ngẫu nhiên tới máy chủ khác</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>Xuống trái:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>Chọn hoặc gõ một phím để đi chéo xuống bên trái</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>Xuống:  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>Chọn hoặc gõ một phím để đi xuống</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>Xuống phải:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>Chọn hoặc gõ một phím để đi chéo xuống bên phải</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>Trái:  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>Chọn hoặc gõ một phím để sang trái</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>Tạm dừng:  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>Chọn hoặc gõ một phím để tạm dừng một lượt</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>Phải:  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>Chọn hoặc gõ một phím để sang phải</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>Lên trái:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>Chọn hoặc gõ một phím để đi chéo lên bên trái</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>Lên:  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>Chọn hoặc gõ một phím để đi lên</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>Lên phải:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>Chọn hoặc gõ một phím để đi chéo lên bên phải</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>Chờ:  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>Chọn hoặc gõ một phím để chờ đến hết trang</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Điều khiển</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>Chọn một hồ sơ đã lưu để thay đổi thiết lập điều khiển hiện tại</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>Hồ sơ điều khiển:  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>&amp;Lưu hồ sơ</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>Lưu hồ sơ điều khiển hiện tại để dùng lại sau này</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>&amp;Xóa hồ sơ</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>Xóa hồ sơ điều khiển tự tạo đang được chọn</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>Áp &amp;dụng</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>Áp dụng hồ sơ đã chọn và quay lại trò chơi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Hủy</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>Bỏ mọi thay đổi trong hồ sơ điều khiển và quay lại trò chơi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Trợ giúp</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>Trợ giúp về cách dùng tính năng gán phím điều khiển</translation>
    </message>
</context>
<context>
    <name>frmDebugMark</name>
    <message>
        <source>Mark Debug Log</source>
        <translation>Đánh dấu nhật ký gỡ lỗi</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>Gõ lời ghi chú sẽ được đặt cùng một dấu thời gian vào nhật ký gỡ lỗi:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Ngày giờ</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Hủy</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ombrix Help</source>
        <translation>Trợ giúp Ombrix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Không tìm thấy tệp trợ giúp&lt;/h2&gt;&lt;p&gt;Tệp trợ giúp &lt;b&gt;%1&lt;/b&gt; lẽ ra phải nằm trong thư mục của trò chơi, %2.&lt;/p&gt;&lt;p&gt;Chạy trò chơi bằng trình khởi chạy của nó, &lt;tt&gt;ombrix&lt;/tt&gt;, sẽ liên kết tệp vào đó.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>Bảng webmaster</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>Tên webmaster</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>Trang</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Điểm</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>Nhập tên người chơi</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Độ khó:</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>Xem bảng webmaster của độ khó Dễ</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>Xem bảng webmaster của độ khó Thường</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>Xem bảng webmaster của độ khó Khó</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>Xem bảng webmaster của độ khó Ác mộng</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>Bảng điểm:</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Cá nhân</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>Xem các bảng webmaster cá nhân của bạn</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Mọi thời đại</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>Xem các bảng webmaster cao nhất mọi thời đại</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>Xóa bảng &amp;hiện tại</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>Xóa bảng webmaster đang hiển thị</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>Xóa &amp;mọi bảng webmaster</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>Xóa các bảng webmaster của mọi độ khó</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Xong</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Quay lại trò chơi</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: trống</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1: %2, trang đã dọn sạch %3, điểm %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>Tên của bạn cho hạng %1</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>Bạn đã vào bảng: gõ tên của bạn, rồi nhấn Enter và Xong</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>Tên ở hạng %1</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>Đã lưu %1 ở hạng %2</translation>
    </message>
    <message>
        <source>Stored without a name in place %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Easy</source>
        <translation>Dễ</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Thường</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Khó</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>Ác mộng</translation>
    </message>
    <message>
        <source>Number of sites already hit</source>
        <translation>Số trang đã dọn sạch</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>Số lần kết nối lại còn lại</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>Độ khó của ván hiện tại (nhấp chuột phải để tăng lên)</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>Điểm cao nhất mọi thời đại của độ khó hiện tại</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>Điểm của ván hiện tại</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>Số virus hiện có trên bản đồ</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>Trang đã dọn:</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>Kết nối lại:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Độ khó:</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>Độ trễ:</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>Giá trị độ trễ mạng hiện tại (thời lượng và trạng thái)</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>Thời lượng độ trễ mạng hiện tại (tính bằng lượt)</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>Kỷ lục:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Điểm:</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>Virus:</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>Trạng thái độ trễ mạng hiện tại</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>Sao lưu / Khôi phục</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>Phần mềm diệt virus</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>Nâng cấp phần mềm</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>Đường truyền riêng</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>Trạng thái tăng lực %1</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>Thời gian tải:</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>Thời gian tải tăng lực còn lại (tính bằng lượt)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Trò chơi</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>Trò chơi &amp;mới</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>Đă&amp;ng nhập người chơi...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>&amp;Bảng webmaster...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Thoát</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Tùy &amp;chọn</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>Â&amp;m thanh</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Lưới</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>Điều &amp;khiển...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>Máy chủ &amp;sập</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>Chế độ &amp;an toàn</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>Độ k&amp;hó</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Dễ</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Thường</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Khó</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>Ác &amp;mộng</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>&amp;Tăng lực</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Khởi động lại</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>&amp;Sao lưu/Khôi phục</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>Phần mềm &amp;diệt virus</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>&amp;Nâng cấp phần mềm</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>Đường truyền &amp;riêng</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>&amp;Tải tăng lực</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>T&amp;rang khởi đầu</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>Kích thước &amp;bản đồ</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>&amp;Tí hon (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>&amp;Nhỏ (# x #)</translation>
    </message>
    <message>
        <source>&amp;Normal (24 x 14)</source>
        <translation>T&amp;hường (24 x 14)</translation>
    </message>
    <message>
        <source>&amp;Large (# x #)</source>
        <translation>&amp;Lớn (# x #)</translation>
    </message>
    <message>
        <source>&amp;Huge (# x #)</source>
        <translation>&amp;Khổng lồ (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>Gỡ &amp;lỗi</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>&amp;Dùng nhật ký gỡ lỗi</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>&amp;Xóa nhật ký gỡ lỗi</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>Đánh dấu &amp;nhật ký gỡ lỗi...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>&amp;Trợ giúp...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>&amp;Cách chơi...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>Cách tính đ&amp;iểm...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>&amp;Ghi công...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Giới t&amp;hiệu...</translation>
    </message>
</context>
<context>
    <name>frmMsgBox</name>
    <message>
        <source>Site Hit</source>
        <translation>Đã dọn sạch trang</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>Người chơi đã chết</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Chơi lại?</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Điểm thưởng</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>Thêm lần kết nối lại</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>Lỗi AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>Webmaster mới</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>Lỗi: LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>Lỗi: DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>Lỗi: SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>Lỗi: LoadHighScoresError</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>Lỗi: WriteHighScoresError</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>Bắt đầu ván mới</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>Thoát Ombrix</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>Đổi độ khó</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>Đổi số trang khởi đầu</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>Đóng tệp nhật ký</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>Giới thiệu Ombrix</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Ghi công cho Ombrix</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>Trợ giúp điều khiển</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>Chưa chọn gì</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>Tên hồ sơ không hợp lệ</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>Xác nhận thay hồ sơ</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>Xóa hồ sơ điều khiển</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>Chọn hồ sơ mới</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>Lưu thiết lập điều khiển hiện tại?</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>Xóa bảng webmaster hiện tại</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>Xóa mọi bảng webmaster</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>Sẵn sàng cho chuyến lướt web tiếp theo nhé!</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>Tội nghiệp cô chuột nhỏ tự tìm đến cái chết! Con virus may mắn quá!</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>Bạn đã bị một ombrix lây nhiễm! Đang thử khôi phục linh hồn từ bản sao lưu.</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>Tự mình bước thẳng vào bẫy, phải không?</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>Đó là liên kết bẫy do lũ virus xấu xa giăng sẵn!  Bạn đã chết!</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>Liên kết đó dẫn bạn thẳng tới một trang bị nhiễm!  Bạn đã chết!</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>Chuột ngủ gật là mồi ngon cho lũ virus nhỏ xấu xa!</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>Cô chuột nhỏ ơi, bạn chết chắc rồi!</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>Không thể khôi phục tệp linh hồn! Trò chơi kết thúc!</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>Bạn có muốn chơi ván khác không?</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>Tuyệt vời!  Bạn đã dọn sạch trang mà không cần liên kết!</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>Chưa từng thấy!  Bạn được thêm một lần kết nối lại nhưng bạn đã có số lần kết nối lại tối đa!</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>Khó tin quá!  Bạn được thêm một lần kết nối lại!</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>Cứ tiếp tục nhé, webmaster!</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>Giỏi lắm!  Một kỷ lục mới!</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>Bạn sẽ được ghi vào bảng webmaster!</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>Bạn có chắc muốn xóa toàn bộ bảng webmaster cá nhân của độ khó Dễ không?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>Bạn có chắc muốn xóa toàn bộ bảng webmaster cá nhân của độ khó Thường không?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>Bạn có chắc muốn xóa toàn bộ bảng webmaster cá nhân của độ khó Khó không?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>Bạn có chắc muốn xóa toàn bộ bảng webmaster cá nhân của độ khó Ác mộng không?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>Bạn có chắc muốn xóa toàn bộ bảng webmaster mọi thời đại của độ khó Dễ không?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>Bạn có chắc muốn xóa toàn bộ bảng webmaster mọi thời đại của độ khó Thường không?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>Bạn có chắc muốn xóa toàn bộ bảng webmaster mọi thời đại của độ khó Khó không?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>Bạn có chắc muốn xóa toàn bộ bảng webmaster mọi thời đại của độ khó Ác mộng không?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>Bạn có chắc muốn xóa TẤT CẢ các bảng webmaster không?</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>Không mở được tệp điểm cao nhất</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Tràn số</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Chỉ số nằm ngoài phạm vi</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Kiểu không khớp</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Không tìm thấy tệp</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Lỗi vào/ra của thiết bị</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Đĩa đầy</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Đọc quá cuối tệp</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Lỗi truy cập đường dẫn/tệp</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>lỗi không xác định</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>Không mở được nhật ký gỡ lỗi</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>Hãy kiểm tra quyền đọc ghi tệp</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>Bắt đầu ván mới sẽ kết thúc ván đang chơi.</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>Bạn có muốn kết thúc ván hiện tại không?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>Bạn có chắc muốn thoát và mất ván đang chơi không?</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>Đổi độ khó sang Dễ sẽ bắt đầu một ván mới.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>Đổi độ khó sang Thường sẽ bắt đầu một ván mới.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>Đổi độ khó sang Khó sẽ bắt đầu một ván mới.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>Đổi độ khó sang Ác mộng sẽ bắt đầu một ván mới.</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>Bạn có chắc muốn mất ván đang chơi không?</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>Bạn có muốn giữ lại tệp nhật ký hiện có không?</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>Bạn có muốn lưu hồ sơ điều khiển tạm thời hiện tại trước khi chọn hồ sơ mới không?</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>Thiết lập điều khiển hiện tại của bạn chưa được lưu thành hồ sơ cố định và sẽ không còn ở lần chạy Ombrix tiếp theo.</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>Bạn có muốn lưu chúng ngay bây giờ không?  (Nhấp &apos;Có&apos; để tạo hồ sơ điều khiển mới hoặc &apos;Không&apos; để tiếp tục chơi với thiết lập tạm thời.)</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>Tansy (cô chuột chính là bạn) được điều khiển hoàn toàn bằng bàn phím.  Cửa sổ điều khiển chứa đầy đủ các lệnh dùng để điều khiển Tansy cùng thiết lập hiện tại của chúng.  Hãy đổi phím cho các lệnh đó bằng cách chọn lệnh thích hợp bằng chuột, rồi nhấn phím mong muốn hoặc chọn từ danh sách thả xuống để dùng một trong các phím đặc biệt có sẵn.</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>Bạn có thể chọn một trong các hồ sơ điều khiển mặc định từ danh sách ở góc trên bên trái cửa sổ hoặc tự tạo hồ sơ điều khiển của riêng mình.  Hồ sơ tự tạo có thể được lưu bằng nút &apos;Lưu hồ sơ&apos; để dễ dàng dùng lại ở các ván sau.</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>Hãy xem tệp trợ giúp của Ombrix để biết thêm về các lệnh của trò chơi và cách chơi Ombrix.</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>Bạn chưa chọn gì cả.</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>Hãy gõ lựa chọn của bạn hoặc chọn từ danh sách.  Nhấp &apos;Hủy&apos; để bỏ qua.</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>Bạn không thể dùng tên hồ sơ dành riêng cho các cấu hình mặc định.</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>Hãy chọn một tên hồ sơ khác.</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>(Nhấp &apos;Không&apos; để chọn một tên hồ sơ khác để lưu)</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>Tác giả: các nhà phát triển Ombrix</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>Mã nguồn và phiên bản mới nhất có trong cây mã nguồn của dự án Ombrix.</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>Cảm ơn những người làm ra Qt, eSpeak NG, SoX, LAME và libmpg123,</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>và mọi người đã chơi trò chơi của Tansy.</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--Phát triển trò chơi--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>Thiết kế và lập trình . . . . . . các nhà phát triển Ombrix</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>Dựa trên . . . . . . những trò rượt đuổi kinh điển trên terminal của nhiều tác giả</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>Tệp trợ giúp . . . . . . các nhà phát triển Ombrix</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>Mã mật mã . . . . . . các nhà phát triển Ombrix</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>Đối tượng ProgBar . . . . . . các nhà phát triển Ombrix, trên Qt Widgets</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--Đồ họa--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>Tansy, Tansy đã chết &amp; Máy chủ bị nhiễm . . . . . . các nhà phát triển Ombrix</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>Virus . . . . . . các nhà phát triển Ombrix</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--Âm thanh--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>Giọng máy tính . . . . . . eSpeak NG, hiệu ứng bởi SoX, mã hóa bởi LAME, phát bởi libmpg123 và Qt</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>Chúc mừng!  Bạn đã thoát khỏi lũ virus và dọn sạch trang số %1!</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>Chương trình sự sống đã được khởi tạo lại. Bạn còn %n lần kết nối lại. Sẵn sàng thử lại nào!</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>Thưởng %1 điểm!</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>Làm tốt lắm!  Bạn đã dọn sạch trang chỉ với %n bước!</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>Thay vào đó bạn được thêm %1 điểm!</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>Sự kiện tính điểm không hợp lệ [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Lỗi #%1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>Lỗi khi mở tệp tùy chọn (%1).  Hồ sơ tùy chọn mặc định của trò chơi sẽ được dùng.</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>Lỗi (%1): %2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>Lỗi khi lưu tệp tùy chọn (%1).  Không thể giữ lại thiết lập của bạn trong phiên này.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Lỗi: %1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>Bạn có muốn bỏ ván hiện tại và bắt đầu ván mới với %n trang đã dọn sạch không?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>Bạn có chắc muốn ghi đè hồ sơ %1 hiện có không?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>Bạn có chắc muốn xóa hồ sơ điều khiển &apos;%1&apos; không?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>Một bản sao của tệp bị hỏng đã được giữ lại với tên %1.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>Không thể tạo bản sao của tệp bị hỏng (%1); tệp sẽ không bị thay cho đến khi tạo được bản sao.</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Đường dẫn: %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Hủy</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Có</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Không</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>Lỗi: DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>Ghi nhật ký gỡ lỗi thất bại (%1).  Nhật ký dừng ở đây và sẽ tiếp tục sau một dòng đánh dấu chỗ bị gián đoạn, khi ghi được trở lại.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>frmSelect</name>
    <message>
        <source>Type or click on your selection</source>
        <translation>Gõ hoặc nhấp vào lựa chọn của bạn</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Hủy</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>Lưu hồ sơ điều khiển thành</translation>
    </message>
</context>
</TS>
