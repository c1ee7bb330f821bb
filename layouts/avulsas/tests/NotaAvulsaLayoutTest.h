#pragma once
// The fixture of the stand-alone note layout tests: a demo note of the list
// with its client, the layout run as the host runs it, and the printed
// pages read back by line and column.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Pexaron.h"
#include "platform/core/Text.h"
#include "platform/report/Printer.h"
#include "platform/report/RDprint.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
// Its own namespace: the forms' own Posicao and Layout types live in vorta.
namespace avulsas_teste {

using Layout = void (*)(TComponent*, TRDprint*);

// The pages of a job, each a list of lines numbered from 1.
struct Impresso {
  std::vector<std::vector<std::u16string>> paginas;

  explicit Impresso(const std::string& texto) : paginas(1) {
    std::u16string linha;
    for (char16_t c : Utf8ToUtf16(texto)) {
      if (c == u'\f') {
        paginas.back().push_back(linha);
        linha.clear();
        paginas.emplace_back();
      } else if (c == u'\n') {
        paginas.back().push_back(linha);
        linha.clear();
      } else {
        linha += c;
      }
    }
    if (!linha.empty()) paginas.back().push_back(linha);
  }
  // The text of a page (1-based) at a line and column, as long as `tamanho`.
  std::string Em(size_t pagina, int linha, int coluna, size_t tamanho) const {
    if (pagina < 1 || pagina > paginas.size()) return "";
    const auto& p = paginas[pagina - 1];
    if (linha < 1 || static_cast<size_t>(linha) > p.size()) return "";
    const std::u16string& l = p[static_cast<size_t>(linha - 1)];
    if (static_cast<size_t>(coluna - 1) >= l.size()) return "";
    return Utf16ToUtf8(l.substr(static_cast<size_t>(coluna - 1), tamanho));
  }
  std::string Linha(size_t pagina, int linha) const { return Trim(Em(pagina, linha, 1, 1000)); }
};

inline std::string AlinhaDireitaTitulo(const std::string& t) {
  return std::string(20 - t.size(), ' ') + t;
}

struct Posicao {
  int linha, coluna;
  std::string texto;
};

// The texts of one page where they must stand.
inline void ConferePosicoes(const Impresso& p, const std::vector<Posicao>& posicoes,
                            size_t pagina = 1) {
  for (const Posicao& e : posicoes)
    EXPECT_EQ(p.Em(pagina, e.linha, e.coluna, e.texto.empty() ? 1 : Utf8ToUtf16(e.texto).size()),
              e.texto)
        << "page " << pagina << " at " << e.linha << ":" << e.coluna;
}

// Each page's texts where they must stand; an empty text: nothing at that
// column.
inline void ConferePaginas(const Impresso& p, const std::vector<std::vector<Posicao>>& paginas) {
  ASSERT_EQ(p.paginas.size(), paginas.size());
  for (size_t pg = 0; pg < paginas.size(); ++pg) ConferePosicoes(p, paginas[pg], pg + 1);
}

// RDprint's dialog confirmed with the preview on or off as the clerk sets
// it; the preview window closed without printing.
class ClerkSemPrevia : public PrintDialogs {
 public:
  explicit ClerkSemPrevia(bool previa = false) : previa_(previa), antes_(&CurrentPrintDialogs()) {
    SetPrintDialogs(this);
  }
  ~ClerkSemPrevia() override { SetPrintDialogs(antes_); }
  PrinterChoice ChoosePrinter(const PrintSetupRequest&) override {
    PrinterChoice c;
    c.Preview = previa_;
    return c;
  }
  bool ShowPreview(const PreviewRequest& r) override {
    botoes.push_back(r.PrintButton);
    return false;
  }
  std::vector<TPreviewButton> botoes;

 private:
  bool previa_;
  PrintDialogs* antes_;
};

class NotaAvulsaLayoutTest : public StandaloneTest {
 protected:
  NotaAvulsaLayoutTest() {
    db.exec(
        "UPDATE VORTA_VEN.ENTIDADE SET CODIGO_ENTIDADE = 100, NOME = 'CLIENTE DEZ LTDA', "
        "ENDERECO = 'RUA A', NUMERO = '10', BAIRRO = 'CENTRO', CIDADE = 'DOURADOS', "
        "CEP = '79800000', UF = 'MS', FONE = '6733330000', RG_INSCRICAO = '283000001', "
        "CPF_CNPJ = '98.765.432/0001-10' WHERE ID_ENTIDADE = 100");
    db.exec(
        "UPDATE VORTA_FIN.CLIENTE SET CGC = '12345678000190', TIPO_PESSOA = 'J' "
        "WHERE CODIGO_CLIENTE = 10");
    db.exec(
        "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO) "
        "VALUES (5101, 'VENDA DE PRODUCAO')");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SITUACAO, DATA_EMISSAO, DATA_SAIDA, ORIGEM, CODIGO_INDICE, "
        "SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO, TIPO_FRETE, FRETE, "
        "TOTAL_PRODUTOS, VALOR_TOTAL, PESO_BRUTO, PESO_LIQUIDO, QUANTIDADE_VOLUMES, "
        "ESPECIE_VOLUMES) VALUES (900, 4321, 1, 10, 'A', 45366, 45367, 'M', 1, 30, 5101, 'F', "
        "15, 300, 315, 31.5, 30, 3, 'CAIXA')");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (1, 4000)");
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
        "DESCRICAO) VALUES (1, 'DP', 'DUPLICATA')");
  }

  void Produto(const std::string& descricao, double total, int codigo = 501) {
    ++item_;
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO ("
        "SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, DESCRICAO, QUANTIDADE, "
        "PESO, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, CODIGO_PRODUTO, ICMS, IPI) "
        "VALUES (" +
        std::to_string(item_) + ", 900, 'P', '" + descricao + "', 1, 10, " + std::to_string(total) +
        ", " + std::to_string(total) + ", 'KG', " + std::to_string(codigo) + ", 12, 0)");
  }
  void Servico(const std::string& descricao, double total, double irrf = 0) {
    ++item_;
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO ("
        "SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, DESCRICAO, QUANTIDADE, "
        "VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, IRRF, ISS) VALUES (" +
        std::to_string(item_) + ", 900, 'S', '" + descricao + "', 1, " + std::to_string(total) +
        ", " + std::to_string(total) + ", 'UN', " + std::to_string(irrf) + ", 5)");
  }
  void Titulo(const std::string& numero, double valor, double vencimento) {
    ++titulo_;
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
        "DATA_VENCIMENTO, SEQUENCIAL_ESPECIE_TITULO) VALUES (" +
        std::to_string(titulo_) + ", '" + numero + "', " + std::to_string(valor) + ", " +
        std::to_string(vencimento) + ", 1)");
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_NOTA_SAIDA) VALUES (" +
        std::to_string(titulo_) + ", 900)");
  }

  // The layout run as the host runs it, the print dialog confirmed.
  // Layouts that ask through RDprint's own dialog take its default answer.
  Impresso Imprime(Layout layout = &Impressao_Nota_Avulsa_Pexaron, bool dialogoDaTela = true) {
    Lista();
    db.exec("DELETE FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0");
    db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 900)");
    if (dialogoDaTela) ui.expectFileDialog("TPrintDialog").confirm();
    layout(&Application(), &rd);
    return Impresso(rd.Texto());
  }

  std::string Valor(const std::string& sql) { return db.value(sql).AsString(); }

  // A carrier with every box of its block filled, the freight the client
  // pays, the plate, expenses and IPI: the transport and totals boxes of a
  // form all show a value.
  void TransporteCompleto() {
    db.exec(
        "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, "
        "ENDERECO, NUMERO, CIDADE, UF, INSCRICAO_ESTADUAL) VALUES (5, 'TRANSPORTES SUL', "
        "'11222333000144', 'AV B', '20', 'CAMPO GRANDE', 'MS', '280000099')");
    db.exec(
        "UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 5, PLACA_VEICULO = 'ABC1234', "
        "DESPESAS_ACESSORIAS = 7, VALOR_IPI = 9 WHERE SEQUENCIAL_NOTA_SAIDA = 900");
  }

  // The note's ICMS rows, one per CFOP, each of 12 on a base of 100.
  void TributacaoIcms(const std::vector<int>& cfops) {
    for (int cfop : cfops)
      db.exec(
          "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, "
          "CODIGO_TIPO_TRIBUTACAO, TIPO_IMPOSTO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, "
          "ALIQUOTA, IMPOSTO_DEBITADO, VALOR_IMPOSTO) VALUES (900, 1, 1, 1, '" +
          std::to_string(cfop) + "', 100, 12, 12, 12)");
  }
  // Product 501 with fiscal classification A-02013000.
  void ProdutoClassificado() {
    db.exec(
        "INSERT INTO VORTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, "
        "CODIGO_CLASSIFICACAO, CODIGO_NCM) VALUES (7, 'A', '02013000')");
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
        "ID_CLASSIFICACAO_FISCAL) VALUES (501, 501, 'CARNE', 7)");
  }
  // Product 501 in an ICMS group whose texts apply to the note's items;
  // each text with its decree-regime flag.
  void GruposIcms(const std::vector<std::pair<std::string, int>>& textos) {
    db.exec("INSERT INTO VORTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS) VALUES (1)");
    db.exec("INSERT INTO VORTA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('MS', 'CO')");
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
        "SEQUENCIAL_GRUPO_ICMS) VALUES (501, 501, 'CARNE', 1)");
    db.exec("UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET CODIGO_SITUACAO_TRIBUTARIA = '000'");
    int n = 0;
    for (const auto& [texto, regime] : textos)
      db.exec(
          "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, "
          "SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, "
          "CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO, REGIME_RICMS_DECRETO_49113) VALUES (" +
          std::to_string(++n) + ", 1, 30, 'CO', '000', '" + texto + "', " + std::to_string(regime) +
          ")");
  }

  TRDprint rd;
  int item_ = 0, titulo_ = 0;
};

}  // namespace avulsas_teste
}  // namespace vorta
