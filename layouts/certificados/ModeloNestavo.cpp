#include "layouts/certificados/ModeloNestavo.h"

#include <algorithm>

#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

const char* const kSqlTextoLayout = R"sql(
SELECT TEXTO FROM VORTA.TEXTO_LAYOUT WHERE NOME_LAYOUT = :NOME_LAYOUT AND CHAVE = :CHAVE
)sql";

const char* const kSqlRazaoSocialEmpresa3 = R"sql(
Select Razao_Social
  from vorta_fis.empresa
 where codigo_empresa = 3
)sql";

constexpr size_t kLarguraCaixa = 126;

void DevolveConsulta(TQuery& Query, const std::string& Texto) {
  if (Query.SQL.Text() == Texto) return;
  Query.Close();
  Query.SQL.SetText(Texto);
}

class FormularioNestavo {
 public:
  FormularioNestavo(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f, const LayoutNestavo& l)
      : f_(f), rd_(*f.RDprint1), l_(l) {}

  // The permit's sort by product code lasts this print only: the form's own
  // statement (by description) is given back, so that the next document
  // printed from the form keeps its order.
  void Imprime() {
    TQuery& relatorio = *f_.Q_Relatorio;
    const std::string texto = relatorio.SQL.Text();
    try {
      ImprimeNaOrdem();
    } catch (...) {
      DevolveConsulta(relatorio, texto);
      throw;
    }
    DevolveConsulta(relatorio, texto);
  }

  void ImprimeNaOrdem() {
    if (l_.colunasPagina) {
      rd_.TamanhoQteLinhas = 44;
      rd_.TamanhoQteColunas = l_.colunasPagina;
      rd_.FonteTamanhoPadrao = S10cpp;
    }
    if (l_.sempreVisualiza) rd_.OpcoesPreview.Preview = true;
    const std::string memo = f_.Memo1->Text();
    if (l_.caixa) Caixa();
    TQuery& q = *f_.Q_Relatorio;
    if (l_.porProduto) OrdenaRelatorioPorProduto(q);
    q.First();
    consignatario_ = Campo("CONSIGNATARIO");
    if (l_.diversosDoFormulario) {
      f_.Consignatario_Ini = consignatario_;
      f_.Destino_Ini = Campo("DESTINO");
    }
    Partes();
    const int r = l_.primeiraLinha;
    cursor_ = ultimo_ = r;
    std::string nota = Campo("NOTAS");
    while (!q.Eof()) {
      if (l_.paginaPorNota && Campo("NOTAS") != nota) {
        Bloco(FormatFloat("0", StrToFloat(nota)));
        NovaPagina();
        nota = Campo("NOTAS");
      }
      Quebra();
      Item();
      if (linhasCaixa_ > 0 && cursor_ - r == l_.itensPagina - linhasCaixa_) {
        while (!caixa_.empty()) LinhaCaixa();
        Caixa();
      }
      q.Next();
      f_.VerificaDiversos();
    }
    const bool cheia = cursor_ - r >= l_.itensPagina, vazia = cursor_ == r;
    if (l_.caixa) {
      if (!cheia && !vazia) {
        if (Trim(memo).empty())
          Texto(cursor_++, l_.colunaObservacao, std::string(kLarguraCaixa, '*'), {comp17});
        else
          while (cursor_ - r < l_.itensPagina) LinhaCaixa();
      }
      Bloco();
      return;
    }
    if (!memo.empty() || !cheia) {
      Quebra();
      if (cursor_ != r) {
        Texto(cursor_++, l_.colunaAsteriscos, std::string(static_cast<size_t>(l_.asteriscos), '*'),
              l_.fonteDaPagina      ? TFontes{}
              : l_.asteriscosNormal ? TFontes{normal}
                                    : TFontes{comp17});
      }
    }
    // Up to three lines cut from the memo as typed, line breaks included.
    std::u16string texto = Utf8ToUtf16(memo);
    size_t n = Utf8ToUtf16(Trim(memo)).size();
    size_t w = static_cast<size_t>(l_.larguraObservacao);
    for (size_t i = 0; i < 3 && n > i * w; ++i) {
      std::string pedaco = i * w < texto.size() ? Utf16ToUtf8(texto.substr(i * w, w)) : "";
      Quebra();
      Texto(cursor_++, l_.colunaObservacao,
            TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(Trim(pedaco)),
            l_.fonteDaPagina ? TFontes{} : TFontes{comp17});
    }
    Bloco();
  }

 private:
  std::string Campo(const char* nome) { return f_.Q_Relatorio->FieldByName(nome)->AsString(); }

  void Partes() {
    switch (l_.remetente) {
      case RemetenteNestavo::TesteCidade: {
        std::string cidade = AnsiUpperCase(TextoLayout(l_.nome, "CIDADE"));
        if (!cidade.empty() && Campo("REMETENTE") == cidade) {
          auto q = AbreQuery(kSqlRazaoSocialEmpresa3);
          remetente_ = q->IsEmpty() ? "" : q->FieldByName("Razao_Social")->AsString();
          embarcador_ = TextoLayout(l_.nome, "RAZAO_SOCIAL");
        } else {
          remetente_ = Campo("REMETENTE");
          embarcador_ = Campo("EMBARCADOR");
        }
        break;
      }
      case RemetenteNestavo::Distribuidor:
        remetente_ = TextoLayout(l_.nome, "DISTRIBUIDOR");
        break;
      case RemetenteNestavo::DaLinha:
        break;
    }
  }

  void Texto(int linha, int coluna, const std::string& texto, TFontes fontes) {
    if (l_.fonteDaPagina && !fontes.Has(comp17))
      rd_.Imp(linha, coluna, texto);
    else
      rd_.ImpF(linha, coluna, texto, fontes);
  }

  void Item() {
    double peso = f_.Q_Relatorio->FieldByName("PESO")->AsFloat();
    double quantidade = f_.Q_Relatorio->FieldByName("QUANTIDADE")->AsFloat();
    std::string descricao = Campo("DESCRICAO");
    if (l_.maximoDescricao)
      descricao = Utf16ToUtf8(Utf8ToUtf16(descricao).substr(0, l_.maximoDescricao));
    TFontes normalDaPagina = l_.fonteDaPagina ? TFontes{} : TFontes{comp17};
    Texto(cursor_, l_.colunaDescricao, descricao, {comp17});
    Texto(cursor_, l_.colunaPeso, AlinhaDireita(FormatFloat(",0.000", peso), l_.larguraPeso),
          normalDaPagina);
    // The quantity is placed by its figure alone, ending where its field
    // ends: on forms whose quantity field starts inside the weight's, blank
    // padding would wipe out the weight's last digits. A quantity too long
    // for the gap starts after the weight instead.
    std::string figura = FormatFloat(",0.00", quantidade);
    int coluna = std::max(
        l_.colunaQuantidade + l_.larguraQuantidade - static_cast<int>(Utf8ToUtf16(figura).size()),
        l_.colunaPeso + l_.larguraPeso + 1);
    Texto(cursor_, coluna, figura, normalDaPagina);
    Texto(cursor_, l_.colunaNatureza, Campo("NATUREZA_VOLUME"), normalDaPagina);
    peso_ += peso;
    quantidade_ += quantidade;
    ultimo_ = cursor_++;
  }

  // A full page gets its block and "CONTINUA...", and the products go on
  // on the next.
  void Quebra() {
    if (cursor_ - l_.primeiraLinha != l_.itensPagina) return;
    Bloco();
    if (l_.continua != ContinuaNestavo::Nenhum) {
      int linha = l_.continua == ContinuaNestavo::UltimoItem ? ultimo_ : cursor_;
      Texto(linha, l_.colunaContinua, "CONTINUA...",
            l_.fonteDaPagina ? TFontes{} : TFontes{comp17});
    }
    NovaPagina();
  }

  void NovaPagina() {
    rd_.Novapagina();
    peso_ = quantidade_ = 0;
    cursor_ = l_.primeiraLinha;
  }

  // The observation box: a row of asterisks, "Obs:" and the memo, in lines
  // of the box's width, the last filled out with "X".
  void Caixa() {
    std::string memo = Trim(f_.Memo1->Text());
    caixa_ = std::u16string(kLarguraCaixa, u'*') + u"Obs:" + Utf8ToUtf16(memo);
    linhasCaixa_ =
        memo.empty() ? 0 : static_cast<int>((caixa_.size() + kLarguraCaixa - 1) / kLarguraCaixa);
  }

  void LinhaCaixa() {
    if (caixa_.size() < kLarguraCaixa) caixa_.resize(kLarguraCaixa, u'X');
    std::string linha = Utf16ToUtf8(caixa_.substr(0, kLarguraCaixa));
    caixa_.erase(0, kLarguraCaixa);
    Texto(cursor_++, l_.colunaObservacao,
          TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(Trim(linha)), {comp17});
  }

  // The rows in the products' code order; the form keeps the wrapped text.
  static void OrdenaRelatorioPorProduto(TQuery& Query) {
    Variant nota = Query.ParamByName("NOTA_SAIDA").Value();
    Query.Close();
    Query.SQL.SetText("SELECT * FROM ( " + Query.SQL.Text() + " ) ORDER BY PRODUTO");
    Query.ParamByName("NOTA_SAIDA").SetValue(nota);
    Query.Open();
  }

  void Bloco(const std::string& notas = "") {
    std::string remetente =
        l_.remetente == RemetenteNestavo::DaLinha ? Campo("REMETENTE") : remetente_;
    std::string embarcador =
        l_.remetente == RemetenteNestavo::TesteCidade ? embarcador_ : Campo("EMBARCADOR");
    l_.bloco({f_, rd_, peso_, quantidade_, remetente, embarcador, consignatario_,
              notas.empty() ? Campo("NOTAS") : notas});
  }

  TF_Rel_Nota_Avulsa_Certificado_Inspecao& f_;
  TRDprint& rd_;
  const LayoutNestavo& l_;
  std::string consignatario_, remetente_, embarcador_;
  std::u16string caixa_;
  int linhasCaixa_ = 0;
  int cursor_ = 0, ultimo_ = 0;
  double peso_ = 0, quantidade_ = 0;
};

}  // namespace

std::string PaginaNestavo::Campo(const char* nome) const {
  return form.Q_Relatorio->FieldByName(nome)->AsString();
}

void ImprimeFormularioNestavo(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form,
                              const LayoutNestavo& Layout) {
  FormularioNestavo(Form, Layout).Imprime();
}

std::string TextoLayout(const std::string& Layout, const std::string& Chave) {
  auto q = AbreQuery(kSqlTextoLayout, {{"NOME_LAYOUT", Layout}, {"CHAVE", Chave}});
  return q->IsEmpty() ? "" : q->FieldByName("TEXTO")->AsString();
}

}  // namespace vorta
