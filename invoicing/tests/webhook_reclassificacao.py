# A reclassification service that takes every document but the undo of
# the romaneio named third: that one it refuses with its own message. The
# port it listens on is written to the file named first; each document is
# added to the file named second as "operacao documento"; it ends after the
# number of posts named fourth, or when a minute passes without one.
import http.server
import json
import os
import sys

arquivo_porta, diario, recusado, posts = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])


class Servico(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        documento = json.loads(self.rfile.read(int(self.headers.get("Content-Length", 0))))
        operacao = documento.get("operacao", "")
        nome = documento.get("dados", {}).get("documento", "")
        with open(diario, "a") as f:
            f.write(operacao + " " + nome + "\n")
        if operacao == "delete" and nome == recusado:
            resposta = {"status": "Erro", "mensagem": "Documento inválido"}
        else:
            resposta = {"status": "OK", "mensagem": "Documento recebido"}
        corpo = json.dumps(resposta, ensure_ascii=False).encode()
        self.send_response(200)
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
