# The webhooks service in trouble: every post is answered 500 with the
# service's own complaint. The port it listens on is written to the file
# named first; it ends after the number of posts named second, or when a
# minute passes without one.
import http.server
import os
import sys

arquivo_porta, posts = sys.argv[1], int(sys.argv[2])


class Servico(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        corpo = b'{"status":"ERRO","message":"fora do ar"}'
        self.send_response(500)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(corpo)))
        self.end_headers()
        self.wfile.write(corpo)

    def log_message(self, *args):
        pass


servidor = http.server.HTTPServer(("127.0.0.1", 0), Servico)
servidor.timeout = 60
with open(arquivo_porta + ".novo", "w") as f:
    f.write(str(servidor.server_address[1]))
os.replace(arquivo_porta + ".novo", arquivo_porta)
for _ in range(posts):
    servidor.handle_request()
