// The leaderboard server of the socket channel's tests, on loopback. Its one argument is JSON:
//   {port, journal, pingInterval?, certificate?, key?}
// It prints its port once it listens, and appends [event, payload] to the journal for all that it receives.
'use strict';
const fs = require('fs');
const { Server } = require('socket.io');

const settings = JSON.parse(process.argv[2]);
const note = (...entry) => fs.appendFileSync(settings.journal, JSON.stringify(entry) + '\n');
const user = (id, rank) => ({ id, rank, country: 'NZ', properties: { score: '12' } });

// Each gives the events that answer a request.
const answers = {
    init_session: () => ({ init_session: { accessToken: 'secret-token', userInfo: user('me', 7) } }),
    game_session: () => ({ game_session: { id: 'game-1' } }),
    leader_board: ({ leaderBoardId }) => ({ leader_board: { userInfos: [user('a', 1), user('b', 2)], leaderBoardId } }),
    my_rank: ({ leaderBoardId }) => ({ my_rank: { userInfos: [user('me', 7)], leaderBoardId } }),
    range_board: ({ leaderBoardId, offset, count }) => ({
        range_board: { userInfos: [user('c', 3)], leaderBoardId, offset, count },
    }),
    user_info: ({ userId }) => ({ user_info: { userInfo: user(userId ?? 'me', 4), userId } }),
    fetch_rank: ({ leaderBoardId, userId }) => ({
        update_rank: { id: userId, rank: 5000000000, total: 6000000000, leaderBoardId },
        rank_notify: {
            rankBelowFrom: 1, rankBelowTo: 2, below: user('b', 2), above: null,
            rankAboveFrom: 3, rankAboveTo: 4, leaderBoardId,
        },
    }),
};

// What a test can have the server do. These are not noted.
const commands = {
    test_emit: (socket, [name, ...payload]) => socket.emit(name, ...payload),
    test_raw: (socket, text) => socket.conn.transport.socket.send(text),
    test_binary: (socket) => socket.conn.transport.socket.send(Buffer.from('42["x"]')),
    test_long: (socket, length) => socket.emit('text', 'x'.repeat(length)),
    test_kick: (socket) => socket.disconnect(),
};

const web = settings.certificate
    ? require('https').createServer({ cert: fs.readFileSync(settings.certificate), key: fs.readFileSync(settings.key) })
    : require('http').createServer();
const io = new Server(web, { transports: ['websocket'], pingInterval: settings.pingInterval ?? 600000 });

io.use((socket, next) => next(socket.handshake.query.refuse ? new Error('not welcome') : undefined));
io.on('connection', (socket) => {
    note('connection', { id: socket.id, query: socket.handshake.query });
    socket.conn.on('heartbeat', () => note('pong', null));
    socket.on('disconnect', (reason) => note('disconnect', reason));
    socket.onAny((name, payload) => {
        if (name in commands) return commands[name](socket, payload);
        note(name, payload);
        for (const reply of Object.entries(answers[name]?.(payload) ?? {})) socket.emit(...reply);
    });
});
web.listen(settings.port, '127.0.0.1', () => console.log(web.address().port));
