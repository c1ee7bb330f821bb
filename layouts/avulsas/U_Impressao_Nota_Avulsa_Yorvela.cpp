/*
 * Writes the notes as plain text with printer control codes into a file and sends that file to the
 * printer at the end. Nota turns the rows of one query (items, discounts, due dates) into lines,
 * and Quebra and Cabecalho start a new page when the item area is full. There is no form feed:
 * pages line up because every line goes through Linha, which counts it, and Completa pads the page
 * to 36 lines. Numbering, marking and sending run in one transaction, with texto_ growing from
 * note to note.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Yorvela.h"

#include <string>
#include <vector>

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/os/Files.h"
#include "platform/os/ImpressaoTexto.h"

namespace vorta {

namespace {

const char* const kSqlNotasYorvela = R"sql(
SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.DATA_EMISSAO,
       NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA, NOTA_SAIDA.SITUACAO,
       NOTA_SAIDA.CODIGO_EMPRESA, CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
       CL.ENDERECO || ' ' || CL.NUMERO ENDERECO_CLIENTE, CL.BAIRRO BAIRRO_CLIENTE,
       CL.CIDADE CIDADE_CLIENTE, CL.UF UF_CLIENTE, CL.CEP CEP_CLIENTE, CL.CGC CGC_CLIENTE,
       CL.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, CL.TIPO_PESSOA,
       VORTA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO
  FROM VORTA_MAT.NOTA_SAIDA, VORTA_FIN.CLIENTE CL
 WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
   AND NOTA_SAIDA.ORIGEM = 'M'
   AND CL.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
)sql";

// A note's items, then its discounts, then its due dates (one per date and
// value), each part in its own order.
const char* const kSqlLinhasYorvela = R"sql(
SELECT L.*
  FROM (SELECT 'I' TIPO, I.DESCRICAO, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL, 1 PARTE,
               I.SEQUENCIAL_ITEM_NOTA_SERVICO ORDEM
          FROM VORTA_MAT.ITEM_NOTA_SERVICO I
         WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
        UNION ALL
        SELECT 'D', DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL',
                           'CO', 'DESCONTO CONCEDIDO', 'TR', 'DESCONTO PROMOCIONAL **', ''),
               0, D.PERCENTUAL, D.VALOR, 2, D.ID_NOTA_SAIDA_DESCONTO
          FROM VORTA_MAT.NOTA_SAIDA_DESCONTO D
         WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
        UNION ALL
        SELECT 'T', NVL(TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY'), 'C/APRES'), 0, NVL(T.VALOR, 0), 0,
               3, NVL(TO_NUMBER(TO_CHAR(T.DATA_VENCIMENTO, 'YYYYMMDD')), 0)
          FROM VORTA_FIN.TITULO_RECEBER T
         WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
         GROUP BY T.DATA_VENCIMENTO, T.VALOR) L
 ORDER BY L.PARTE, L.ORDEM
)sql";

// With the installation not numbering the notes, this form numbers its own
// series 'U' on from the highest number the company has in it.
const char* const kSqlUltimaSerieU = R"sql(
SELECT NVL(MAX(NOTA_SAIDA), 0) ULTIMA
  FROM VORTA_MAT.NOTA_SAIDA
 WHERE CODIGO_EMPRESA = :empresa
   AND SERIE = 'U'
)sql";

const char* const kSqlMarcaYorvela = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = :1
)sql";
// The values are bound by name, so :2 may stand before :1 in the text.
const char* const kSqlMarcaNumeraYorvela = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = 'U', NOTA_SAIDA = :2
 WHERE SEQUENCIAL_NOTA_SAIDA = :1
)sql";

const char* const kValorYorvela = "##,###,##0.00";
// Lines a page has for rows, with the carried amount and the due dates' heading counted among
// them. The header's 16 lines and these 12 make the 28 that Quebra fills up to.
constexpr int kLinhasArea = 12;
const std::string kEsc = "\x1b";

class Yorvela {
 public:
  void Imprime() {
    arquivo_ = ImpressaoTexto::Caminho("Nota.txt");
    // Empties the file, so text from an earlier run is gone before the first note is written.
    WriteFileText(arquivo_, "");
    Owned<TQuery> notas = AbreQuery(kSqlNotasYorvela);
    // At 0 the notes keep the numbers they hold; otherwise this run numbers them in series 'U'.
    // The start is taken once, from the first note's company: a highest number of 41 gives 42, and
    // a company without such notes starts at 1.
    const bool numeraSistema = ValorConfiguracao("controla_formulario").AsFloat() == 0;
    if (!numeraSistema && !notas->Eof())
      corrente_ = AbreQuery(kSqlUltimaSerieU,
                            {{"empresa", notas->FieldByName("CODIGO_EMPRESA")->AsVariant()}})
                      ->FieldByName("ULTIMA")
                      ->AsFloat() +
                  1;
    // The run's marks are committed once its file went to the printer; a
    // failure before leaves every note of the run as it was.
    NaTransacao(*DataModule_Library->Database1, [&] {
      for (; !notas->Eof(); notas->Next()) {
        n_ = notas.get();
        const double numero = numeraSistema ? n_->FieldByName("NOTA_SAIDA")->AsFloat() : corrente_;
        Nota(numero);
        // The note is in the file before it counts as printed.
        WriteFileBytes(arquivo_, std::vector<unsigned char>(texto_.begin(), texto_.end()));
        const Variant seq = n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant();
        if (numeraSistema) {
          ExecutaSQL(kSqlMarcaYorvela, {{"1", seq}});
        } else {
          ExecutaSQL(kSqlMarcaNumeraYorvela, {{"1", seq}, {"2", Variant(numero)}});
          // Moves on only after the update has gone through, so the next note takes the following
          // number.
          corrente_ += 1;
        }
      }
      notas->Close();
      // Sent inside the transaction, after the last mark, so that an exception while sending also
      // prevents the commit.
      ImpressaoTexto::Envia(arquivo_);
    });
  }

 private:
  std::string S(const char* campo) const { return n_->FieldByName(campo)->AsString(); }
  static std::string Um(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsString(); }
  static double Num(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsFloat(); }

  // The one way text gets onto the page. The count is right only if t holds no line break, which
  // is why the observations are first made into one line.
  void Linha(const std::string& t = "") {
    texto_ += Utf8ToCp1252(t) + "\r\n";
    ++linhasPagina_;
  }
  // Does nothing when the page already has that many lines.
  void Completa(int linhas) {
    while (linhasPagina_ < linhas) Linha();
  }

  void Nota(double numero) {
    numero_ = numero;
    // The page-carry state and the heading flag belong to one note and are reset here; the line
    // counters are reset by Cabecalho.
    transportado_ = 0;
    pendente_ = false;
    vencimentos_ = true;
    Owned<TQuery> linhas = AbreQuery(
        kSqlLinhasYorvela, {{"SEQ_NOTA", n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant()}});
    Cabecalho(true);
    for (; !linhas->Eof();) {
      const std::string tipo = Um(*linhas, "TIPO");
      // Asked before each row, so a pending amount lands on the first line of the new page.
      Transporte();
      if (tipo == "T" && vencimentos_) {
        // The heading keeps to its first due date's page.
        if (area_ == kLinhasArea - 1) {
          // With 11 lines used, the heading would take the twelfth and its first date would go to
          // the next page, so the page is broken first. The second Transporte is needed because
          // this break may have left an amount to carry in.
          Quebra();
          Transporte();
        }
        Linha(Espacos(12) + "VENCIMENTO(s):");
        vencimentos_ = false;
        ++area_;
      }
      ++area_;
      if (tipo == "I") {
        Linha(" " + Valor(Num(*linhas, "QUANTIDADE"), "#,###,##0", 8) + " " +
              RetSpace(Um(*linhas, "DESCRICAO"), 38) + " " +
              Valor(Num(*linhas, "VALOR_UNITARIO"), "##,###,##0.0000", 9) + "  " +
              Valor(Num(*linhas, "VALOR_TOTAL"), "#,###,##0.00", 10));
        // Only items add to the carried amount; discounts and due dates leave it alone.
        transportado_ += Num(*linhas, "VALOR_TOTAL");
      } else if (tipo == "D") {
        // For a discount row the query puts the percentage in VALOR_UNITARIO and the amount in
        // VALOR_TOTAL.
        const std::string percentual =
            RetRec(FormatFloat("##0.00", Num(*linhas, "VALOR_UNITARIO")) + "%", 7);
        Linha("  " + RetSpace(Um(*linhas, "DESCRICAO") + " (" + percentual + " )", 40) +
              Espacos(16) + Valor(Num(*linhas, "VALOR_TOTAL"), kValorYorvela, 12));
      } else {
        // A due date brings its amount in VALOR_UNITARIO; its VALOR_TOTAL is 0.
        Linha(Espacos(13) + Um(*linhas, "DESCRICAO") + "  -  " +
              Valor(Num(*linhas, "VALOR_UNITARIO"), kValorYorvela, 12));
      }
      linhas->Next();
      // A full item area goes on to a new page only when a line is left.
      if (area_ >= kLinhasArea && !linhas->Eof()) Quebra();
    }
    Fecho();
  }

  // The amount carried in, on the first line of a continued page.
  void Transporte() {
    // With nothing to carry no line is printed and area_ stays put, so the page keeps all 12 lines
    // for rows.
    if (!pendente_ || transportado_ == 0) return;
    Linha(Espacos(7) + "DE TRANSPORTE" + Espacos(40) + Valor(transportado_, kValorYorvela, 12));
    transportado_ = 0;
    pendente_ = false;
    ++area_;
  }

  static std::string Valor(double v, const char* mascara, int largura) {
    return RetRec(FormatFloat(mascara, v), largura);
  }

  // The carried amount on line 29 of the page, then the next page's header.
  void Quebra() {
    Completa(28);
    Linha(kEsc + "\x12" + Espacos(5) + "A TRANSPORTAR" + Espacos(40) +
          Valor(transportado_, kValorYorvela, 12));
    pendente_ = true;
    // Fills the page to its 36 lines; the next header then starts at the top of the following one.
    Completa(36);
    Cabecalho(false);
  }

  // Prints the 16 lines above the item area. The control-code lines count among them, so adding or
  // removing one shifts everything below. primeira changes just the gap before the postal code, 4
  // blanks or 13.
  void Cabecalho(bool primeira) {
    linhasPagina_ = 0;
    area_ = 0;
    Linha(kEsc + "0");
    Linha(kEsc + "2");
    Linha(kEsc + "G");
    Linha(kEsc + "\x12" + Espacos(69) + Valor(numero_, "#######0", 8));
    Linha(kEsc + "H");
    Linha();
    Linha(Espacos(60) + RetSpace(S("CODIGO_NATUREZA_OPERACAO"), 7));
    Linha(Espacos(60) + S("DATA_EMISSAO"));
    Linha();
    Linha();
    Linha(Espacos(8) + RetSpace(S("RAZAO_SOCIAL_CLIENTE"), 44) + Espacos(primeira ? 4 : 13) +
          S("CEP_CLIENTE"));
    Linha(Espacos(8) + RetSpace(S("ENDERECO_CLIENTE"), 35) + Espacos(13) +
          RetSpace(S("BAIRRO_CLIENTE"), 17));
    Linha(Espacos(8) + RetSpace(S("CIDADE_CLIENTE"), 27) + Espacos(21) + S("UF_CLIENTE"));
    Linha(Espacos(8) +
          RetSpace(DocumentoClienteNotaAvulsa(S("CGC_CLIENTE"), S("TIPO_PESSOA")), 23) +
          Espacos(24) + RetSpace(S("INSCRICAO_ESTADUAL_CLIENTE"), 16));
    Linha();
    Linha();
  }

  // Both branches print three lines, 31 to 33, with the total on 33. The observations fill them in
  // slices of 55 characters, 165 at most; the third slice is padded to 55 so that the total keeps
  // its column.
  void Fecho() {
    Completa(30);
    const std::string obs = TextoEmUmaLinha(S("OBSERVACAO_NOTA"));
    const std::string total = Valor(n_->FieldByName("VALOR_TOTAL")->AsFloat(), "#,###,##0.00", 12);
    if (obs.empty()) {
      Linha();
      Linha();
      Linha(Espacos(58) + total);
    } else {
      Linha(" " + Fatia(obs, 0, 55));
      Linha(" " + RetSpace(Fatia(obs, 55, 55), 55));
      Linha(" " + RetSpace(Fatia(obs, 110, 55), 55) + " " + total);
    }
    // Completes the last page too, so the next note begins at the top of a form.
    Completa(36);
  }

  TQuery* n_ = nullptr;
  std::string arquivo_, texto_;
  double numero_ = 0, corrente_ = 0, transportado_ = 0;
  bool pendente_ = false, vencimentos_ = true;
  int linhasPagina_ = 0, area_ = 0;
};

}  // namespace

// The output goes through a text file, so neither the owner nor the RDprint object takes part.
void Impressao_Nota_Avulsa_Yorvela(TComponent*, TRDprint*) { Yorvela().Imprime(); }

}  // namespace vorta
